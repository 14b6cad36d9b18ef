#pragma once
// Hitting things for their goods. A harvestable takes damage from a harvester and, when it yields goods, hands
// them back to it: the player's weapon, a worker dragon's shots, a pet. Trees, pigs, creatures, monsters, reward
// boxes and the player's own health are harvestables.
#include <vector>

namespace engine {
class Object;
}

namespace tollmere {

class Collectable;

class IHarvester {
 public:
  virtual ~IHarvester() = default;
  virtual bool IsPlayer() const = 0;  // targets show the player's variant of their hit, with sound
  virtual engine::Object& HarvesterObject() = 0;  // where the blow came from: prey flee from it
  virtual void Harvest(const std::vector<Collectable*>& collectables) = 0;
};

class IHarvestable {
 public:
  virtual ~IHarvestable() = default;
  virtual engine::Object& Transform() = 0;
  virtual bool IsAlive() const = 0;
  virtual float HPLeft() const = 0;
  virtual void TakeDamage(IHarvester& harvester, float harvestPower) = 0;
};

}  // namespace tollmere
