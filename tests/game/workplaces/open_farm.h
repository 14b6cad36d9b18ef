#pragma once
// A fruit farm that is open with its three slots, whose dragons take no tasks: for tests that need a work place to
// stand there. `dress` adds to each slot before the farm wakes.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_task.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

class OpenFarm : public IWorkPlaceDataProvider {
 public:
  DragonWorkPlaceData GetWorkPlaceData(DragonWorkPlaceType, int) override { return {}; }
  int GetWorkPlaceOpenSlotCount(DragonWorkPlaceType) override { return 3; }
  bool IsUnlocked(uint64_t) override { return true; }
};

class IdleTasks : public engine::Component, public IDragonTaskProvider {
 public:
  void Initialize() override {}
  void SetDragonTasks(WorkerDragon&) override {}
};

inline DragonWorkPlace& MakeOpenFarm(engine::Scene& world, std::vector<DragonSlot*>& slots,
                                     const std::function<void(engine::Object& slot, int index)>& dress = {}) {
  static OpenFarm provider;
  engine::Object& farm = world.Create("Fruit Farm");
  farm.SetActive(false);
  auto& place = farm.Add<DragonWorkPlace>();
  place.workPlaceType = DragonWorkPlaceType::DragonFruitFarm;
  farm.Add<IdleTasks>();
  for (int i = 0; i < 3; i++) {
    engine::Object& slot = world.Create("Slot", &farm);
    slot.SetPosition({float(i) * 2, 0, 5});
    slots.push_back(&slot.Add<DragonSlot>());
    if (dress) dress(slot, i);
  }
  farm.SetActive(true);
  place.Inject(provider);
  place.Initialize(10100, true);
  return place;
}

}  // namespace tollmere
