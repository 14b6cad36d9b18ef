#pragma once
// The zone handler that pays: while the player stands still in the zone it takes one wanted good after the other
// out of the bag and hands it to its consumer, faster after 10 and again after 20 goods. A trash can also takes
// goods nobody asked for, the topmost first, once nothing wanted is left.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/goods/beacon.h"
#include "game/requirements/consumer.h"

namespace tollmere {

class Collectable;

class ConsumeController : public engine::Component, public IBeaconHandler {
 public:
  static constexpr float CONSUMING_DELAY_LV1 = 0.05f;
  static constexpr float CONSUMING_DELAY_LV2 = 0.03f;
  static constexpr float CONSUMING_DELAY_LV3 = 0.02f;
  static constexpr int LV2_AFTER = 10;
  static constexpr int LV3_AFTER = 20;
  static constexpr float TRASH_CAN_TURN_DELAY = 0.5f;  // after the last wanted good

  engine::Ref<Consumer> consumer;
  bool isTrashCan = false;

  void InitializeBeacon() override {}
  void FinalizeBeacon() override {}
  void OnEnterBeacon(IBeaconPlayer& player) override;
  void OnExitBeacon(IBeaconPlayer* player) override;

  bool Paying() const { return loop_.Running(); }
  bool InTrashCanLoop() const { return Paying() && trashing_; }
  int Counter() const { return counter_; }

 private:
  engine::Routine PayingLoop();
  engine::Routine TrashCanLoop();
  float CurrentDelay() const;
  bool CanPay() const;
  bool HasWantedGood() const;
  Collectable* TakeWanted();
  Collectable* TakeTopmost();
  void Hand(Collectable& good);

  IBeaconPlayer* player_ = nullptr;
  bool moving_ = false;
  bool trashing_ = false;
  int counter_ = 0;
  engine::RoutineHandle loop_;
  engine::Lifetime playerWork_;  // the subscriptions to the player inside
};

}  // namespace tollmere
