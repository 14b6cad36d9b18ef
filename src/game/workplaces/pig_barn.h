#pragma once
// The pig barn: keeps its pen filled with pooled pigs up to the work place's object capacity, one pig per
// interval at spawn points taken in turn; faster while the player is at the barn, every 0.1 s under the golden axe.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/workplaces/harvest_task_work_place.h"

namespace tollmere {

class DragonWorkPlace;
class InventoryCollector;
class PlayerSensor;
class Prey;

class PigBarn : public HarvestTaskWorkPlace, public IGoldenAxeHandler {
 public:
  static constexpr int POOL_SIZE = 10;
  static constexpr int DEFAULT_OBJECT_CAPACITY = 10;
  static constexpr float GOLDEN_AXE_REGEN_WAIT = 0.1f;
  static constexpr float APPEAR_TIME = 0.35f;

  // Set on the scene object.
  const engine::Template* pigPrefab = nullptr;  // a template the resources or the island keep for the run
  std::vector<engine::Ref<engine::Object>> pigRegenPoints;
  engine::Ref<InventoryCollector> inventoryCollector;
  engine::Ref<PlayerSensor> playerSensor;
  engine::Ref<engine::Object> pen;  // the pigs' parent

  void Initialize() override;
  void SetGoldenAxe(bool on) override { playerHaveGoldenAxe_ = on; }

  int ObjectCapacity() const { return objectCapacity_; }
  int LivingCount() const { return int(harvestables_.size()); }
  float CurrentRegenWait() const;
  Prey* SpawnPig();  // one pig at the next spawn point

  void OnDestroy() override;

 private:
  engine::Routine SpawnRoutine();
  void FillPen();

  engine::Ref<DragonWorkPlace> workPlace_;
  int objectCapacity_ = DEFAULT_OBJECT_CAPACITY;
  size_t regenPointIndex_ = 0;
  float regenWaitPlayerIn_ = 0, regenWaitPlayerOut_ = 0;
  bool playerHaveGoldenAxe_ = false;
  bool started_ = false;
};

}  // namespace tollmere
