#pragma once
// The player's pet: one object per island, made under the player and moving in the world on its own. It follows
// the player, wears the model of the pet selected on the pet screen, carries that pet's abilities, takes over the
// help tasks its abilities allow and shoots at their targets. The player's PetFollowee tells it where to follow
// and which help task the surroundings offer.
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/fsm/fsm.h"
#include "game/goods/harvest.h"
#include "game/pets/pet_contracts.h"

namespace engine {
class Rigidbody;
}

namespace tollmere {

class AlignedStock;
class CollectHandler;
class DragonWorkPlace;
class IPlayerBuffStateHandler;
class LinkedInventory;
class PetDragon;
class PetDragonRenderer;
class PetSystem;
class PlayerDieAction;
class PlayerMover;

class PetDragonFSM : public FSM<PetDragon> {};

class PetDragon : public engine::Component, public engine::Injectable<PetDragon>, public IHarvester {
 public:
  static constexpr int START_FOLLOWING = 1, ARRIVE = 2, START_TASK = 3, TASK_COMPLETE = 4;
  static constexpr float FOLLOW_DISTANCE = 2, ARRIVE_DISTANCE = 0.5f;
  static constexpr float MOVE_SMOOTH_TIME = 0.05f, IDLE_STOP_TIME = 0.15f, IDLE_TURN_TIME = 0.5f;
  static constexpr float HEIGHT_SMOOTH_TIME = 0.2f;  // it flies: its height follows the following point's
  static constexpr float SHOT_LIFT = 1.2f;           // shots aim this far above the target's feet
  static constexpr float INTRO_POP_TIME = 0.5f, OUTRO_HIDE_TIME = 0.35f;

  // Set on the scene object.
  engine::Ref<AlignedStock> petInventory;  // goods the pet carries, in use while an inventory ability links it
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Object> rendererParent;  // the model is made under it

  IPetFollowee* Followee = nullptr;                   // from the parents, when made
  IPlayerBuffStateHandler* BuffStateHandler = nullptr;  // likewise
  int Attack = 0;               // damage of one shot
  float AttackFrequency = 0;    // seconds between shots

  PetDragon();
  ~PetDragon() override;

  void Inject(PetSystem& petSystem, std::vector<DragonWorkPlace*> workPlaces);

  // Tasks.
  void EnqueueTask(std::shared_ptr<IPetTask> task);
  bool IsContaineTask(const IPetTask* task) const;
  void RemoveQueuedTask(const IPetTask* task);  // a task withdrawn before it started leaves the queue
  void CompleteTask();                          // the running task has ended
  IPetTask* CurrentTask() const { return currentTask_.get(); }
  size_t QueuedTaskCount() const { return taskQueue_.size(); }
  void SetAttackStatus(int attack, float attackFrequency);

  // Shots.
  void AttackHarvestable(IHarvestable& target);
  void FireProjectileTo(IHarvestable& target);
  void FireProjectileTo(engine::Object& target);  // a cast that deals no damage

  // Movement, for the tasks.
  void MoveTo(const engine::Object& target);
  void LookAt(const engine::Object& target);
  void SetVelocity(glm::vec3 target, float smoothTime);
  void SmoothRotation(glm::quat target, float smoothTime);
  void Face(glm::vec3 direction, float smoothTime);
  float GetDistance(const engine::Object& target) const;
  float GetDistanceToFollowingPoint() const;

  PetDragonRenderer* CurrentRenderer() const { return renderer_.Get(); }
  const PetData* CurrentPet() const { return currentPet_; }
  const std::vector<std::unique_ptr<IPetAbility>>& Abilities() const { return abilities_; }
  int StateId() const;  // 0 idle, START_FOLLOWING following, START_TASK doing a task
  void Raise(int event);

  // As a harvester: what its targets drop flies into the player's bag.
  bool IsPlayer() const override { return false; }
  engine::Object& HarvesterObject() override { return GetObject(); }
  void Harvest(const std::vector<Collectable*>& collectables) override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  class Idle;
  class Following;
  class DoingTask;

  void OnSelectedPet(const PetData* pet);
  void AddAbility(std::unique_ptr<IPetAbility> ability);
  void ClearAbility();
  void UpdatePetRenderer(const PetData& pet);
  void FollowHeight();

  PetSystem* petSystem_ = nullptr;
  std::vector<DragonWorkPlace*> workPlaces_;
  glm::vec3 savedRendererScale_{1};
  glm::vec3 velocitySmoothing_{0};
  glm::vec4 rotationSmoothing_{0};
  float heightSmoothing_ = 0;
  engine::Ref<PetDragonRenderer> renderer_;
  const PetData* currentPet_ = nullptr;
  PetDragonFSM* fsm_ = nullptr;
  std::unique_ptr<Idle> idle_;
  std::unique_ptr<Following> following_;
  std::unique_ptr<DoingTask> doingTask_;
  std::deque<std::shared_ptr<IPetTask>> taskQueue_;
  std::vector<std::unique_ptr<IPetAbility>> abilities_;
  std::shared_ptr<IPetTask> currentTask_;
  std::shared_ptr<IPetTask> finishedTask_;  // kept to the next frame: a task may end from inside its own states
  engine::Lifetime selection_;  // what follows the selected pet
};

// On the player: where the pet follows, and the help tasks the surroundings offer (hunt tasks first).
class PetFollowee : public engine::Component, public IPetFollowee {
 public:
  // Set on the scene object.
  engine::Ref<PlayerMover> playerMover;
  engine::Ref<CollectHandler> collectHandler;
  engine::Ref<engine::Object> followingPoint;
  engine::Ref<LinkedInventory> playerBag;

  float Speed() const override;
  engine::Object& Transform() override { return GetObject(); }
  engine::Object& FollowingPoint() override { return followingPoint ? *followingPoint : GetObject(); }
  CollectHandler& GetCollectHandler() override { return *collectHandler; }
  LinkedInventory& Inventory() override { return *playerBag; }
  bool HavePetTask() const override { return currentTask_ != nullptr; }
  std::shared_ptr<IPetTask> GetPetTask() const override { return currentTask_; }

  void EnqueueTask(std::shared_ptr<IPetTask> task);
  // Withdraws a listed task, completing it when it is the current offer; an unlisted task changes nothing.
  void DequeueTask(const IPetTask* task);
  bool IsContaineTask(const IPetTask* task) const;
  void FetchPetTask(std::shared_ptr<IPetTask> task);  // current without being listed
  void ClearPetTask();  // completes the current offer, if any
  const std::vector<std::shared_ptr<IPetTask>>& Tasks() const { return tasks_; }
  // The pet, told when a task is withdrawn so that it leaves its queue too.
  void SetPet(PetDragon* pet) { pet_ = pet; }

 private:
  void SetCurrentTask();
  std::shared_ptr<IPetTask> currentTask_;
  std::vector<std::shared_ptr<IPetTask>> tasks_;
  engine::Ref<PetDragon> pet_;
};

// Shows the pet's worry while the player is down.
class PetDragonPlayerActionAdapter : public engine::Component {
 public:
  engine::Ref<PlayerDieAction> playerDieAction;
  engine::Ref<PetDragon> petDragon;
  void Start() override;
};

}  // namespace tollmere
