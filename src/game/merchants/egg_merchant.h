#pragma once
// The egg merchant sells one dragon egg at a time for goods, while the island has more open nests than eggs and
// his limit for the world allows another. A bought egg appears over his stall and flies into his egg stock, where
// the player picks it up like any other. Without an offer he shows why: he is out of eggs, or every open nest
// already has its egg and more nests must be opened.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/world.h"
#include "game/merchants/merchant.h"

namespace tollmere {

class AlphaDragonController;
class DragonEgg;
class DragonEggManager;
class DragonEggStock;
class DragonWorkPlace;
class EggMerchantDatabase;
class WorkPlaceManager;

class EggMerchant : public engine::Component, public engine::Injectable<EggMerchant>, public IMerchant {
 public:
  static constexpr float REFRESH_QUIET_TIME = 1;  // a burst of slot, unlock and level signals makes one update
  static constexpr float EGG_APPEAR_HEIGHT = 1;

  engine::Subject<engine::Unit> OnEggAvailable;           // a purchase is offered
  engine::Subject<engine::Ref<DragonEgg>> OnEggPurchased;  // with each bought egg

  // Set on the scene object.
  engine::Ref<DragonEggStock> eggStock;
  engine::Ref<engine::Object> uiOutOfEggs, uiOpenMoreNest;

  void Inject(DragonEggManager* dragonEggManager, WorkPlaceManager* workPlaceManager,
              AlphaDragonController* alphaDragonController, World& world);
  void Initialize();

  engine::ReadOnlyProperty<int> RequirementId() const override { return _requirementId.ReadOnly(); }
  void OnPurchaseComplete() override;
  void UpdateRequirementId();
  int PurchaseMax() const { return _purchaseMax; }

  // How many eggs the world's work places can take beyond those the alpha dragon and the head start give: the
  // slot expansions of each kind up to this world, counted once per work place of that kind.
  static int ComputePurchaseMax(int worldId, const std::vector<DragonWorkPlace*>& workPlaces, int generatedEggsMax,
                                int headStartEggs);
  // Open nests: the open slots of the unlocked work places, less the one a kind that starts with a dragon fills.
  static int OpenSlotCount(const std::vector<DragonWorkPlace*>& workPlaces);

 private:
  void ShowNotices(bool outOfEggs, bool openMoreNest);
  void GiveEgg();

  engine::Property<int> _requirementId{SOLD_OUT};
  EggMerchantDatabase* _eggMerchantDatabase = nullptr;
  int _purchaseMax = 0;
  World _world;
  int _headStartEggsCount = 0;
  DragonEggManager* _dragonEggManager = nullptr;
  engine::Ref<AlphaDragonController> _alphaDragonController;
  WorkPlaceManager* _workPlaceManager = nullptr;
};

}  // namespace tollmere
