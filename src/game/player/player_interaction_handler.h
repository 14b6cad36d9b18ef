#pragma once
// Rides on the character's interaction collider: touching a free dragon egg picks it up, and entering or leaving a
// pond's zone tells the fishing rod. Eggs, the egg carrier, ponds and the rod meet it through the small
// interfaces below, so that it knows none of them.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class Collectable;

// On an egg's object.
class IPickableEgg {
 public:
  virtual ~IPickableEgg() = default;
  virtual bool IsInteractable() const = 0;  // lying free: neither carried nor placed
};

// What carries the eggs on the character's back.
class IEggCarrier {
 public:
  virtual ~IEggCarrier() = default;
  virtual bool IsFull() const = 0;
  virtual void Carry(IPickableEgg& egg) = 0;
};

// On a pond's zone: the pond the character fishes in.
class IFishingSpot {
 public:
  virtual ~IFishingSpot() = default;
  virtual engine::Object* FishingPoint() = 0;  // where the line enters the water
  virtual bool HaveFish() const = 0;
  // Takes one fish and throws it from the water to the drop point; null when there is none.
  virtual Collectable* GenerateFish(glm::vec3 dropPosition, bool includeSound) = 0;
};

// The fishing rod: where the character may fish now, or nowhere.
class IFishingSpotUser {
 public:
  virtual ~IFishingSpotUser() = default;
  virtual void SetPond(IFishingSpot* pond) = 0;
};

class PlayerInteractionHandler : public engine::Component {
 public:
  // Components that implement IEggCarrier and IFishingSpotUser.
  engine::Ref<engine::Component> dragonEggCarrier;
  engine::Ref<engine::Component> fishingController;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  IEggCarrier* Carrier() const { return dynamic_cast<IEggCarrier*>(dragonEggCarrier.Get()); }
  IFishingSpotUser* Rod() const { return dynamic_cast<IFishingSpotUser*>(fishingController.Get()); }
};

}  // namespace tollmere
