/*
 * Runs the farm's trees through two routines. A change of capacity restarts ResetRoutine, which
 * withers the placed trees, takes more from the reserve and lays them out anew, while
 * RegrowRoutine keeps growing withered trees back one at a time. Both work on harvestables_, and
 * the work place's data feeds the capacity and the regrow intervals.
 */
#include "game/workplaces/fruit_farm.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/foundation/data/id_generator.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collect_handler.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_database_linker.h"
#include "game/player/player_sensor.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/fruit_tree.h"

namespace tollmere {

void FruitFarm::Initialize() {
  workPlace_ = GetObject().Get<DragonWorkPlace>();
  if (stock) {
    if (stockCollector) stockCollector->SetInventory(*stock);
    if (collectHandler) collectHandler->SetInventory(*stock);
    if (workPlace_) InventoryDatabaseLinker::LinkDatabase(*stock, IdGenerator::Stock::WorkPlace(workPlace_->Id(), 0));
  }
  // Hidden before the data subscription below, because a capacity arriving through it makes
  // ResetRoutine switch trees on.
  for (auto& tree : fruitTrees)
    if (tree) tree->GetObject().SetActive(false);
  if (workPlace_) {
    workPlace_->ReactiveWorkPlaceData().Subscribe(*this, [this](const DragonWorkPlaceData& data) {
      regenWaitPlayerIn_ = data.regenFrequency;
      regenWaitPlayerOut_ = data.regenFrequency_playerOut;
      SetCapacity(data.objectCapacity);
    });
    if (stock) workPlace_->RegisterStockCapacity(*stock);
  }
  StartRoutine(RegrowRoutine());
}

void FruitFarm::SetCapacity(int capacity) {
  if (capacity == treeCapacity_) return;
  treeCapacity_ = capacity;
  ResetTrees();
}

// A reset still waiting is dropped, so only the latest capacity gets laid out. Its one wait comes
// before trees leave the reserve, so stopping there loses none.
void FruitFarm::ResetTrees() {
  resetRoutine_.Stop();
  resetRoutine_ = StartRoutine(ResetRoutine());
}

const std::vector<engine::Ref<engine::Object>>& FruitFarm::LayoutFor(int capacity) const {
  if (capacity == 6) return layout_6;
  if (capacity == 8) return layout_8;
  return layout_10;
}

// Going from 6 to 8, the six placed trees wither, 0.7 s pass, two more come from the reserve and
// all eight move to layout_8 and grow. On the first run nothing is placed, so there is no wait.
engine::Routine FruitFarm::ResetRoutine() {
  if (!harvestables_.empty()) {
    for (auto& placed : harvestables_)
      if (auto* tree = placed ? placed->Get<FruitTree>() : nullptr) tree->Wither();
    co_await engine::Seconds(RESET_WAIT);
  }
  while (int(harvestables_.size()) < treeCapacity_ && !fruitTrees.empty()) {
    engine::Ref<FruitTree> next = fruitTrees.front();
    fruitTrees.erase(fruitTrees.begin());
    // An empty reference leaves the reserve without using up a place.
    if (!next) continue;
    next->GetObject().SetActive(true);
    next->Initialize();
    harvestables_.push_back(engine::Ref<engine::Object>(next->GetObject()));
  }
  const auto& layout = LayoutFor(treeCapacity_);
  for (size_t i = 0; i < harvestables_.size() && i < layout.size(); i++)
    if (engine::Object* tree = harvestables_[i].Get(); tree && layout[i]) {
      tree->SetPosition(layout[i]->Position());
      tree->SetLocalRotation(layout[i]->LocalRotation());
    }
  for (auto& placed : harvestables_)
    if (auto* tree = placed ? placed->Get<FruitTree>() : nullptr) tree->Grow();
}

// The golden axe overrides the player's presence, and a farm without a sensor uses the interval
// for an absent player.
float FruitFarm::CurrentRegenWait() const {
  if (playerHaveGoldenAxe_) return GOLDEN_AXE_REGEN_WAIT;
  return playerSensor && playerSensor->IsPlayerIn() ? regenWaitPlayerIn_ : regenWaitPlayerOut_;
}

engine::Routine FruitFarm::RegrowRoutine() {
  while (true) {
    // The interval is read once per round, so an axe picked up during a 4 s wait takes effect only
    // after it ends.
    co_await engine::Seconds(CurrentRegenWait());
    std::vector<FruitTree*> withered;
    for (auto& placed : harvestables_)
      if (auto* tree = placed ? placed->Get<FruitTree>() : nullptr; tree && tree->IsWithered()) withered.push_back(tree);
    // One random tree per round: five withered trees need five rounds, about 0.5 s with the axe.
    if (!withered.empty())
      withered[size_t(engine::Engine::Current().random.Range(0, int(withered.size())))]->Grow();
  }
}

}  // namespace tollmere
