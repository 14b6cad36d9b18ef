#pragma once
// What the player's weapon does to what it touches: a hit of `harvestPower` on each harvestable, at most
// `hitCountMax` a swing, with a short buzz; the goods a target yields fly into the bag.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/goods/collect_handler.h"
#include "game/goods/harvest.h"

namespace tollmere {

namespace Haptics {
inline constexpr int POP_MILLISECONDS = 20;
void Pop();  // the short buzz of a hit or a catch
}  // namespace Haptics

// The harvestable a collider belongs to (on its object, a parent or its body), unless that is `self` or under it.
IHarvestable* HarvestableOf(engine::Collider& collider, const engine::Object* self);

// Goods a target yields: into the bag after the intake's delay, each told as harvested whether the bag took it.
void HarvestIntoBag(CollectHandler* collectHandler, const std::vector<Collectable*>& collectables);

class PlayerHarvester : public engine::Component, public IHarvester {
 public:
  engine::Ref<engine::Object> playerGO;
  engine::Ref<CollectHandler> collectHandler;
  int harvestPower = 2;
  int hitCountMax = 2;

  bool IsPlayer() const override { return true; }
  engine::Object& HarvesterObject() override { return playerGO ? *playerGO : GetObject(); }
  void Harvest(const std::vector<Collectable*>& collectables) override;
  void InitCount() { hitCounter_ = hitCountMax; }
  int HitsLeft() const { return hitCounter_; }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int hitCounter_ = 0;
};

// Hits pigs only (what stands on the prey layer), hard and without limit.
class PlayerHarvester_PreyOnly : public engine::Component, public IHarvester {
 public:
  engine::Ref<engine::Object> playerGO;
  engine::Ref<CollectHandler> collectHandler;
  int harvestPower = 10;

  bool IsPlayer() const override { return true; }
  engine::Object& HarvesterObject() override { return playerGO ? *playerGO : GetObject(); }
  void Harvest(const std::vector<Collectable*>& collectables) override;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tollmere
