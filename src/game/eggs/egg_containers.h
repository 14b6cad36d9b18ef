#pragma once
// What holds eggs across saves (the player's back, egg stocks, hatching nests), where a carried egg can be set
// down, and where new eggs come from.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Object;
}

namespace tollmere {

class DragonEgg;

class IDragonEggContainer {
 public:
  virtual ~IDragonEggContainer() = default;
  virtual uint64_t Id() const = 0;  // unique on the island: the carrier 0, stocks by setting, nests by slot
  virtual int EggCount() const = 0;
  virtual void LoadEgg(DragonEgg& egg) = 0;  // a saved egg, at once, without animation
};

class IEggPlace {
 public:
  virtual ~IEggPlace() = default;
  // Asked before the egg leaves the player, so a refused egg stays carried.
  virtual bool CanPlaceEgg() const = 0;
  virtual void PlaceEgg(DragonEgg& egg) = 0;
};

// Makes a new egg object in the island's scene; null when it cannot.
class IDragonEggFactory {
 public:
  virtual ~IDragonEggFactory() = default;
  virtual DragonEgg* GetEggInstance() = 0;
};

using EggTemplate = std::function<DragonEgg*()>;

// Every egg from one template.
class DefaultDragonEggFactory : public IDragonEggFactory {
 public:
  explicit DefaultDragonEggFactory(EggTemplate eggTemplate) : eggTemplate_(std::move(eggTemplate)) {}
  DragonEgg* GetEggInstance() override;

 private:
  EggTemplate eggTemplate_;
};

// Egg n from template n while there are templates, then the last one for ever. An empty list makes none.
class QueuedDragonEggFactory : public IDragonEggFactory {
 public:
  explicit QueuedDragonEggFactory(std::vector<EggTemplate> templates);
  DragonEgg* GetEggInstance() override;

 private:
  std::vector<EggTemplate> eggTemplatesQueue_;
  size_t counter_ = 0;
};

}  // namespace tollmere
