#pragma once
// The free-supply spot: a zone with a bubble that lists the bundle on offer. A player who stops in the zone is
// offered the bundle for a video (the very first bundle of the game for free); taking it raises OnRewardFired and
// the island's supply manager drops the goods into the spot's stock. One offer per visit: to be asked again the
// player walks out and back in.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "game/foundation/screens_common/contexts.h"
#include "game/goods/beacon.h"
#include "game/supplies/supply_bundle.h"

namespace tollmere {

class RVPopUpManager;
class RequirementsUI;

class FreeSupplyRVFirer : public engine::Component,
                          public IBeaconHandler,
                          public engine::Injectable<FreeSupplyRVFirer> {
 public:
  static constexpr std::string_view TRIAL_KEY = "free_supply_trial";  // set once the free bundle is taken
  static constexpr std::string_view POP_UP = "free_supply";
  static constexpr int DEFAULT_APPEAR_SFX = 3;
  static constexpr float APPEAR_HEIGHT = 1;

  // Set on the scene object.
  engine::Ref<Beacon> beacon;
  engine::Ref<RequirementsUI> bubble;  // follows the bubble context
  engine::Ref<engine::Object> adIcon, freeIcon;  // exactly one shows
  int appearVFXId = 0;
  int appearSFXId = DEFAULT_APPEAR_SFX;

  void Inject(RVPopUpManager* popUpManager) { rvPopUpManager_ = popUpManager; }

  void SetSupplies(const SupplyBundle& supplies);
  const SupplyBundle& CachedSupplies() const { return cachedSupplies_; }
  void ShowBubble();
  void OpenPopUp();
  void Appear();
  void Deactivate();
  // While invaders are about the zone is closed and the bubble hidden; both come back after.
  void SetBlocked(bool blocked);
  bool Blocked() const { return blocked_; }

  engine::Observable<> OnRewardFired() const { return onRewardFired_; }
  bool IsTrial() const { return isTrial_; }
  const Contexts::ItemList::ItemListContext& BubbleContext() const { return bubbleContext_; }

  void InitializeBeacon() override {}
  void FinalizeBeacon() override {}
  void OnEnterBeacon(IBeaconPlayer& player) override;
  void OnExitBeacon(IBeaconPlayer* player) override;

  void Awake() override;
  void Start() override;

 private:
  void Answered(bool accepted);
  void ShowIcons();
  void ShowBubbleView();

  RVPopUpManager* rvPopUpManager_ = nullptr;
  Contexts::ItemList::ItemListContext bubbleContext_;
  SupplyBundle cachedSupplies_;
  bool isTrial_ = false;
  bool blocked_ = false;
  engine::Lifetime visit_;   // the waits of the current visit
  engine::Lifetime offer_;   // the answer awaited from the pop-up
  engine::Subject<> onRewardFired_;
};

}  // namespace tollmere
