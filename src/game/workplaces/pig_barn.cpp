/*
 * Keeps a pen stocked with pooled pigs up to objectCapacity_. New work place data refills it at
 * once through FillPen, while SpawnRoutine adds at most one pig after each wait. Both use
 * SpawnPig, which enters the pig in harvestables_, the list dragons get their targets from, and
 * the pig's kill notice takes it out again. Initialize creates the pool first because the spawns
 * draw from it.
 */
#include "game/workplaces/pig_barn.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/pool/object_pool.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collect_handler.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_database_linker.h"
#include "game/player/player_sensor.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/prey.h"

namespace tollmere {

void PigBarn::Initialize() {
  if (started_) return;
  started_ = true;
  if (pigPrefab)
    ObjectPool::CreatePool(*pigPrefab, POOL_SIZE);
  else
    engine::Log::Error("Pig barn without a pig template");
  workPlace_ = GetObject().Get<DragonWorkPlace>();
  if (stock && collectHandler) collectHandler->SetInventory(*stock);
  if (workPlace_) {
    workPlace_->ReactiveWorkPlaceData().Subscribe(*this, [this](const DragonWorkPlaceData& data) {
      regenWaitPlayerIn_ = data.regenFrequency;
      regenWaitPlayerOut_ = data.regenFrequency_playerOut;
      objectCapacity_ = data.objectCapacity;
      FillPen();
    });
    if (stock) workPlace_->RegisterStockCapacity(*stock);
  }
  if (stock) {
    if (workPlace_) InventoryDatabaseLinker::LinkDatabase(*stock, IdGenerator::Stock::WorkPlace(workPlace_->Id(), 0));
    if (inventoryCollector) inventoryCollector->SetInventory(*stock);
  }
  StartRoutine(SpawnRoutine());
  // Fills the pen without waiting for the first regeneration; if it is already full, the loop ends
  // at once.
  FillPen();
}

void PigBarn::FillPen() {
  if (!started_ || !pigPrefab) return;
  // A failed spawn ends the loop, since the count would not rise and it would never stop.
  while (LivingCount() < objectCapacity_)
    if (!SpawnPig()) return;
}

Prey* PigBarn::SpawnPig() {
  if (!pigPrefab) return nullptr;
  glm::vec3 at = GetObject().Position();
  // The quaternion takes w first, so this is no rotation, used when there is no spawn point.
  glm::quat turn(1, 0, 0, 0);
  if (!pigRegenPoints.empty()) {
    if (engine::Object* point = pigRegenPoints[regenPointIndex_].Get()) {
      at = point->Position();
      turn = point->Rotation();
    }
    // Moves on even when the point was empty, so pigs go round the points in turn: 0, 1, 2, 0 with
    // three.
    regenPointIndex_ = (regenPointIndex_ + 1) % pigRegenPoints.size();
  }
  engine::Object& pig = ObjectPool::Spawn(*pigPrefab, at, turn);
  if (pen) pig.SetParent(pen.Get());
  Prey* prey = pig.Get<Prey>();
  if (!prey) {
    engine::Log::Error("The pig template has no prey");
    ObjectPool::Recycle(pig);
    return nullptr;
  }
  engine::Ref<engine::Object> ref(pig);
  // The pig's own lifetime ends when it goes back to the pool, and this notice with it.
  prey->OnKilled.First().Subscribe(pig, [this, ref] {
    auto found = std::find(harvestables_.begin(), harvestables_.end(), ref);
    if (found != harvestables_.end()) harvestables_.erase(found);
  });
  harvestables_.push_back(ref);
  pig.SetLocalScale(0);
  engine::Tween::Scale(pig, 1, APPEAR_TIME).Ease(engine::Ease::OutBack);
  return prey;
}

float PigBarn::CurrentRegenWait() const {
  // The golden axe sets the wait whether or not the player is in the barn.
  if (playerHaveGoldenAxe_) return GOLDEN_AXE_REGEN_WAIT;
  return playerSensor && playerSensor->IsPlayerIn() ? regenWaitPlayerIn_ : regenWaitPlayerOut_;
}

engine::Routine PigBarn::SpawnRoutine() {
  while (true) {
    // The wait is chosen as each pause begins, so a player entering or a new axe state affects the
    // next pause, not the current one.
    co_await engine::Seconds(CurrentRegenWait());
    if (LivingCount() < objectCapacity_) SpawnPig();
  }
}

// Pigs still in the list go back to the pool for reuse, and empty references are skipped.
void PigBarn::OnDestroy() {
  for (auto& ref : harvestables_)
    if (engine::Object* pig = ref.Get()) ObjectPool::Recycle(*pig);
  harvestables_.clear();
}

}  // namespace tollmere
