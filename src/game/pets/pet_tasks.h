#pragma once
// The help tasks a pet takes over from the player, and who offers them. A provider lists a task on the player's
// PetFollowee while the situation lasts and withdraws it when it ends; the pet's solve-task ability hands the
// offered task to the pet, and from its start the task's own state machine on the pet's object steers the pet
// until the task is completed.
//   harvest: while the player stands at a fruit farm or pig barn, the pet shoots its trees or pigs;
//   pond: while the player stands at a pond, the pet casts into it and the fish fly to the player;
//   hunt: while monsters or creatures are near the player, the pet shoots them, monsters first.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/fsm/fsm.h"
#include "game/pets/pet_contracts.h"

namespace engine {
class Object;
}

namespace tollmere {

class Collectable;
class HarvestTaskWorkPlace;
class IHarvestable;
class Monster;
class ObjectLayerSensor;
class PetFollowee;
class PetHuntTaskProvider;
class Player;
class PlayerDieAction;
class PlayerHpController;
class PlayerSensor;
class Pond;

// What a harvest task on a work place of this kind reports.
PetSolveTaskType HarvestTaskType(const HarvestTaskWorkPlace& workPlace);

class PetHarvestTask;
class PetPondTask;
class PetHuntTask;
class PetHarvestTaskFSM : public FSM<PetHarvestTask> {};
class PetPondTaskFSM : public FSM<PetPondTask> {};
class PetHuntTaskFSM : public FSM<PetHuntTask> {};

// Shoots the live harvestables of a work place: it walks until within 10 of one, shoots at once, then once per
// shot pause. Without a live target it stops and waits.
class PetHarvestTask : public IPetTask {
 public:
  static constexpr int ATTACK = 2;
  static constexpr float ATTACK_RANGE = 10;

  explicit PetHarvestTask(HarvestTaskWorkPlace& workPlace);
  ~PetHarvestTask() override;
  void StartTask(PetDragon& pet) override;
  void CompleteTask() override;
  PetSolveTaskType GetSolveTaskType() const override;
  bool IsRunning() const { return static_cast<bool>(fsm_); }
  IHarvestable* Target() const;

 private:
  class StandBy;
  class Attack;
  friend class StandBy;
  friend class Attack;
  bool TargetAvailable() const;
  void Retarget();

  engine::Ref<HarvestTaskWorkPlace> workPlace_;
  PetDragon* pet_ = nullptr;
  engine::Ref<PetHarvestTaskFSM> fsm_;
  engine::Ref<engine::Object> targetObject_;
  IHarvestable* target_ = nullptr;
  std::unique_ptr<StandBy> standBy_;
  std::unique_ptr<Attack> attack_;
};

// Casts into a pond from wherever the pet is; 0.6 s later a fish leaves the pond for the player's bag (or, with
// the bag full, lands behind the player and shrinks away), 0.7 s more and the next cast waits for the shot pause.
class PetPondTask : public IPetTask {
 public:
  static constexpr int ATTACK = 2;
  static constexpr float PROJECTILE_TIME = 0.6f, FISHING_DELAY = 0.7f, DROP_BEHIND = 2;

  PetPondTask(Pond& pond, Player& player);
  ~PetPondTask() override;
  void StartTask(PetDragon& pet) override;
  void CompleteTask() override;
  PetSolveTaskType GetSolveTaskType() const override { return PetSolveTaskType::Fish; }
  bool IsRunning() const { return static_cast<bool>(fsm_); }

 private:
  class StandBy;
  class Attack;
  friend class StandBy;
  friend class Attack;

  engine::Ref<Pond> pond_;
  engine::Ref<Player> player_;
  PetDragon* pet_ = nullptr;
  engine::Ref<PetPondTaskFSM> fsm_;
  engine::Ref<Collectable> lastFish_;
  std::unique_ptr<StandBy> standBy_;
  std::unique_ptr<Attack> attack_;
};

// Shoots the monsters and creatures near the player, one per shot pause, never straying more than 3.3 from the
// following point. The monster that came last is shot first; the task ends when nothing live is left.
class PetHuntTask : public IPetTask {
 public:
  static constexpr int START_STAND_BY = 1, START_ATTACK = 2;
  static constexpr float FOLLOW_DISTANCE = 3.3f;

  PetHuntTask(PetHuntTaskProvider& provider, engine::Object& target);
  ~PetHuntTask() override;
  void StartTask(PetDragon& pet) override;
  void CompleteTask() override;
  PetSolveTaskType GetSolveTaskType() const override { return PetSolveTaskType::Hunt; }

  void AddHuntTarget(engine::Object& target);
  void RemoveHuntTarget(engine::Object& target);
  int GetHuntTargetCount() const { return static_cast<int>(targets_.size()); }
  void HuntRetarget();
  engine::Object* HuntTarget() const { return huntTarget_.Get(); }
  bool IsRunning() const { return static_cast<bool>(fsm_); }

 private:
  class Search;
  class Attack;
  friend class Search;
  friend class Attack;

  engine::Ref<PetHuntTaskProvider> provider_;
  PetDragon* pet_ = nullptr;
  engine::Ref<PetHuntTaskFSM> fsm_;
  engine::Ref<engine::Object> huntTarget_;
  std::vector<engine::Ref<engine::Object>> targets_;
  std::vector<engine::Ref<Monster>> monsters_;
  std::unique_ptr<Search> search_;
  std::unique_ptr<Attack> attack_;
};

// On a harvesting work place: offers its task while the player stands in its zone.
class HarvestPetTaskProvider : public engine::Component {
 public:
  engine::Ref<HarvestTaskWorkPlace> workPlace;
  engine::Ref<PlayerSensor> playerSensor;

  IPetTask* Task() const { return task_.get(); }
  void Start() override;

 private:
  std::shared_ptr<IPetTask> task_;
  engine::Ref<PetFollowee> followee_;
  bool playerInside_ = false;
};

// On the player: offers a hunt while objects of the sensor's layers are near.
class PetHuntTaskProvider : public engine::Component {
 public:
  engine::Ref<PlayerHpController> playerHpController;
  engine::Ref<PlayerDieAction> playerDieAction;
  engine::Ref<PetFollowee> petFollowee;
  engine::Ref<ObjectLayerSensor> objectLayerSensor;

  void FetchInvasionTask(engine::Object& target);
  void EndInvasionTask();
  PetHuntTask* HuntTask() const { return huntTask_.get(); }
  void Start() override;

 private:
  bool PlayerAlive() const;
  std::shared_ptr<PetHuntTask> huntTask_;
  engine::Ref<engine::Object> current_;
};

}  // namespace tollmere
