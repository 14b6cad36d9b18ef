#pragma once
// The pond: the work place whose goods are fish. The player fishes at `fishingPoint` when the pond has a fish to
// give; its own worker task and the fish's look come with the worker dragons.
#include <vector>

#include "engine/core/ref.h"
#include "game/workplaces/harvest_task_work_place.h"

namespace tollmere {

class Collectable;

class Pond : public HarvestTaskWorkPlace {
 public:
  engine::Ref<engine::Object> fishingPoint;  // where the line goes in
  int fishId = 0;                            // collectable id of the fish it gives

  void Initialize() override {}
  bool HaveFish() const { return fishCount_ > 0; }
  // One fish out of the water at the fishing point: null when the pond has none (or no template).
  Collectable* GenerateFish();
  void AddFish(int count = 1) { fishCount_ += count; }
  int FishCount() const { return fishCount_; }

 private:
  int fishCount_ = 0;
};

}  // namespace tollmere
