#pragma once
// The nest of a dragon slot. Empty, it asks for an egg (while its slot group lets it) and takes one from a player
// walking in; hatching, it asks for the slot's requirement (or a video) and hatches once that is paid; hatched,
// the nest is put away and the slot wakes its worker. The state is saved by the slot on every change.
#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/eggs/egg_containers.h"
#include "game/foundation/data/hatch_state.h"
#include "game/foundation/fsm/fsm.h"
#include "game/requirements/consumer.h"

namespace tollmere {

class Beacon;
class ConsumeController;
class DragonEgg;
class DragonEggReceiver;
class IRewardedAdAdapter;
class RVButtonHandler;
class RequirementHandler;
class RequirementsUI;
class HatchController;

// The sign over an empty nest asking for an egg.
class EggRequireUI : public engine::Component {
 public:
  static constexpr float POP_TIME = 0.35f;
  void Pop();
  void Hide();
};

class HatchControllerFSM : public FSM<HatchController> {};

class HatchController : public Consumer, public IDragonEggContainer, public IEggPlace {
 public:
  static constexpr int EGG_SETTLED = 1, EGG_HATCHED = 2;
  static constexpr float SETTLE_TURN_TIME = 0.3f, SETTLE_MOVE_TIME = 0.5f;
  static constexpr float GOOD_FLIGHT_TIME = 0.5f, GOOD_FLIGHT_HEIGHT = 2;
  static constexpr int64_t HATCH_TIME = 60;  // seconds, when the requirement is waived

  class Empty;
  class Hatching;
  class Hatched;

  // Set on the scene object.
  engine::Ref<Beacon> beacon;
  engine::Ref<ConsumeController> consumeController;
  engine::Ref<DragonEggReceiver> eggReceiver;
  engine::Ref<engine::Object> eggPlace;
  engine::Ref<engine::Object> nestGameObject;
  engine::Ref<RequirementsUI> requirementsUI;
  engine::Ref<RequirementHandler> requirementHandler;
  engine::Ref<EggRequireUI> eggRequireUI;
  engine::Ref<engine::Object> hatchLeftTimeUI;  // the countdown and video panel
  int eggPlacedVFXId = -1;
  // The remaining countdown as "hh:mm:ss"; the look shows it.
  engine::Property<std::string> HatchLeftTimeText;
  // Whether hatching waives the requirement (a countdown instead); off in play.
  bool waiveRequirement = false;

  HatchController();
  ~HatchController() override;

  void SetId(uint64_t id) { id_ = id; }
  void SetImmediateHatchState(bool isImmediate) { isImmediateHatch_ = isImmediate; }
  void Initialize(HatchState state, IRewardedAdAdapter* rewardedAdAdapter);
  void SetWaitingEgg() { isWaitingEgg_ = true; }
  void SetNotWaitingEgg() { isWaitingEgg_ = false; }
  bool IsWaitingEgg() const { return isWaitingEgg_.Value(); }
  engine::ReadOnlyProperty<HatchState> CurrentState() const { return currentState_.ReadOnly(); }
  engine::Observable<> OnEggHatched() const { return onEggHatched_; }
  DragonEgg* Egg() const { return dragonEgg_.Get(); }
  bool Initialized() const { return fsm_ != nullptr; }

  // The paying loop.
  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override;

  // The egg machinery.
  uint64_t Id() const override { return id_; }
  int EggCount() const override { return currentState_.Value() == HatchState::Hatching ? 1 : 0; }
  void LoadEgg(DragonEgg& egg) override;
  bool CanPlaceEgg() const override;
  void PlaceEgg(DragonEgg& egg) override;

  void OnHatchRV();  // the nest's video button
  void Hatch();      // once, however it was paid

  // The egg a hatching nest found without one after a restart.
  bool NeedsEgg() const { return fsm_ && currentState_.Value() == HatchState::Hatching && !hatchStarted_ && !dragonEgg_; }

 private:
  void HideNest();
  void CountdownStep();
  void OnEggSettled();

  engine::Property<HatchState> currentState_{HatchState::Empty};
  engine::Property<bool> isWaitingEgg_{false};
  engine::Subject<> onEggHatched_;
  engine::Ref<DragonEgg> dragonEgg_;
  uint64_t id_ = 0;
  bool isImmediateHatch_ = false;
  bool hatchStarted_ = false;
  std::unique_ptr<Empty> empty_;
  std::unique_ptr<Hatching> hatching_;
  std::unique_ptr<Hatched> hatched_;
  HatchControllerFSM* fsm_ = nullptr;
  std::unique_ptr<RVButtonHandler> rvButtonHandler_;
};

}  // namespace tollmere
