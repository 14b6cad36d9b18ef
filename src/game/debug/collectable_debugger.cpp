/*
 * SetUp copies ids and names out of the collectable database, OnGUI draws two rows of buttons from
 * that copy, and a press goes through Give. The page therefore shows what the database held at the
 * last SetUp. Give looks for a receiver in the current world scene at each press, so the page
 * keeps no pointer into a scene that may be unloaded.
 */
#include "game/debug/collectable_debugger.h"

#include "engine/core/scene.h"
#include "engine/gui/gui.h"
#include "game/debug/debug_gui_utility.h"
#include "game/debug/world_lookup.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/world_head_start_stock.h"
#include "game/player/player.h"

namespace tollmere {
namespace {

template <class T>
T* InWorldScene() {
  engine::Scene* scene = WorldSceneManager::Instance().CurrentScene();
  return scene ? scene->FindComponent<T>(true) : nullptr;
}

}  // namespace

void CollectableDebugger::SetUp() {
  goods_.clear();
  auto* goods = DatabaseCenter::Get<CollectableDatabase>();
  if (!goods) return;
  for (int id : goods->GetCollectableIds()) {
    // With MAX_ID at 50, id 49 is the last that can get a button. A good with no data or an empty
    // name is still listed, under its number.
    if (id >= MAX_ID) continue;
    const CollectableData* data = goods->GetCollectableData(id);
    goods_.push_back({id, data && !data->name.empty() ? data->name : std::to_string(id)});
  }
}

void CollectableDebugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  int count = static_cast<int>(goods_.size());
  // The row is shared in whole pixels: a screen 1080 wide with 7 goods gives (1080 - 100) / 7 =
  // 140 each. The test for zero goods keeps an empty list from dividing by zero.
  float width = count ? static_cast<float>(DebugGUIUtility::InnerWidth() / count) : 0;
  engine::GuiStyle button = gui.skin.button.Sized(width, 50, 30);
  gui.BeginArea(DebugGUIUtility::GetArea());
  giveToPlayer = gui.Toggle(giveToPlayer, "Give To Player", gui.skin.toggle.Sized(0, 50, 30));
  gui.BeginHorizontal();
  for (const Good& good : goods_)
    if (gui.Button(good.name, button)) Give(good.id);
  gui.EndHorizontal();
  gui.BeginHorizontal();
  for (const Good& good : goods_)
    if (gui.Button(good.name + " x 10", button))
      for (int i = 0; i < 10; i++) Give(good.id);
  gui.EndHorizontal();
  if (gui.Button("Clear Inventory", gui.skin.button.Sized(0, 50, 30))) ClearInventory();
  gui.EndArea();
}

void CollectableDebugger::Give(int collectableId) {
  // Where the good would go, first: between islands there is nowhere, and none is made.
  Player* player = giveToPlayer ? InWorldScene<Player>() : nullptr;
  WorldHeadStartStock* start = giveToPlayer ? nullptr : InWorldScene<WorldHeadStartStock>();
  AlignedStock* stock = start ? start->GetAlignedStock() : nullptr;
  if (!player && !stock) return;
  Collectable* good = CollectableManager::Instantiate(collectableId);
  if (!good) return;
  // Load's result is not looked at, so a stock counts as having taken the good; Collect alone can
  // turn it down.
  bool taken = player ? player->Collect(*good) : (stock->Load(*good), true);
  if (!taken) CollectableManager::Destroy(*good);  // a full bag turns it down: back to its pool
}

void CollectableDebugger::ClearInventory() {
  if (Player* player = InWorldScene<Player>()) player->ClearInventory();
}

}  // namespace tollmere
