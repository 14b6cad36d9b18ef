#pragma once
// The fruit farm: places as many trees as its data allows on one of three layouts, and regrows one withered tree
// per interval, faster while the player is away and every 0.1 s while the golden axe is on.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/workplaces/harvest_task_work_place.h"

namespace tollmere {

class DragonWorkPlace;
class FruitTree;
class InventoryCollector;
class PlayerSensor;

class FruitFarm : public HarvestTaskWorkPlace, public IGoldenAxeHandler {
 public:
  static constexpr float GOLDEN_AXE_REGEN_WAIT = 0.1f;
  static constexpr float RESET_WAIT = 0.7f;  // the placed trees wither before the new layout grows

  // Set on the scene object.
  std::vector<engine::Ref<FruitTree>> fruitTrees;  // the reserve, taken from the front
  engine::Ref<InventoryCollector> stockCollector;
  engine::Ref<PlayerSensor> playerSensor;
  std::vector<engine::Ref<engine::Object>> layout_6, layout_8, layout_10;

  void Initialize() override;
  void SetGoldenAxe(bool on) override { playerHaveGoldenAxe_ = on; }
  void SetCapacity(int capacity);
  void ResetTrees();

  int TreeCapacity() const { return treeCapacity_; }
  int PlacedCount() const { return int(harvestables_.size()); }
  float CurrentRegenWait() const;
  // The layout for a capacity: 6 and 8 have their own, any other uses the one for 10.
  const std::vector<engine::Ref<engine::Object>>& LayoutFor(int capacity) const;

 private:
  engine::Routine ResetRoutine();
  engine::Routine RegrowRoutine();

  engine::Ref<DragonWorkPlace> workPlace_;
  int treeCapacity_ = 0;
  float regenWaitPlayerIn_ = 0, regenWaitPlayerOut_ = 0;
  bool playerHaveGoldenAxe_ = false;
  engine::RoutineHandle resetRoutine_;
};

}  // namespace tollmere
