#pragma once
// What a pet's help is made of: the kinds of help task, a task the pet can take over, an ability the selected pet
// brings, and the player the pet follows.
#include <cstdint>
#include <memory>

namespace engine {
class Object;
}

namespace tollmere {

class CollectHandler;
class LinkedInventory;
class PetDragon;

// The kinds of help task, as flags: an ability holds a mask of them, a task reports exactly one.
enum class PetSolveTaskType : int32_t { None = 0, Invasion = 1, DragonFruit = 2, Pig = 4, Fish = 8, Hunt = 16 };

constexpr int32_t operator|(PetSolveTaskType a, PetSolveTaskType b) {
  return static_cast<int32_t>(a) | static_cast<int32_t>(b);
}
constexpr bool HasTaskType(int32_t mask, PetSolveTaskType type) { return (mask & static_cast<int32_t>(type)) != 0; }

// A help task. The pet starts it; from then on the task steers the pet through a state machine of its own on the
// pet's object until it is completed, by itself or by whoever offered it. Completing a task that is not running
// does nothing.
class IPetTask {
 public:
  virtual ~IPetTask() = default;
  virtual void StartTask(PetDragon& pet) = 0;
  virtual void CompleteTask() = 0;
  virtual PetSolveTaskType GetSolveTaskType() const = 0;
};

// What a pet does for the player while it is the selected pet. OnUpdate runs in the pet's own frame step.
class IPetAbility {
 public:
  virtual ~IPetAbility() = default;
  virtual void OnAdd(PetDragon& pet) = 0;
  virtual void OnUpdate() = 0;
  virtual void OnRemove() = 0;
};

// The player as the pet sees it: where to follow, at what speed, where goods go, and the help task its
// surroundings offer now.
class IPetFollowee {
 public:
  virtual ~IPetFollowee() = default;
  virtual float Speed() const = 0;
  virtual engine::Object& Transform() = 0;
  virtual engine::Object& FollowingPoint() = 0;
  virtual CollectHandler& GetCollectHandler() = 0;
  virtual LinkedInventory& Inventory() = 0;
  virtual bool HavePetTask() const = 0;
  virtual std::shared_ptr<IPetTask> GetPetTask() const = 0;
};

}  // namespace tollmere
