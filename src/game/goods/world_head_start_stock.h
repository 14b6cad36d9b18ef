#pragma once
// The world's head-start stock, where the goods the ship brings wait for the player. Saved under the world's id.
#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class AlignedStock;

class WorldHeadStartStock : public engine::Component, public engine::Injectable<WorldHeadStartStock> {
 public:
  void Inject(World& world) { SetUp(world); }
  void SetUp(const World& world) { worldId_ = world.id; }
  // Links the stock to its saved goods; the world's container calls it once.
  void Initialize();
  AlignedStock* GetAlignedStock();
  int WorldId() const { return worldId_; }

 private:
  int worldId_ = 0;
  AlignedStock* alignedStock_ = nullptr;
};

}  // namespace tollmere
