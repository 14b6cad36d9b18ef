/*
 * Builds the island's boxes from the database: each unopened box gets an object made from its
 * template, a place in the grid and a subscription that passes its opening on together with its
 * data. Inject must run before Initialize, because the world's id decides which boxes are asked
 * for. Without the database or the grid, nothing is made.
 */
#include "game/treasure_boxes/treasure_box_loader.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/treasure_boxes/treasure_box.h"
#include "game/treasure_boxes/treasure_box_layout.h"

namespace tollmere {

// An exact id wins over the fallback wherever it stands in the list, and the first of two equal
// ids is taken. The pointer leads into treasureBoxPrefabs, so it must not be kept across a change
// to that list.
const engine::Template* TreasureBoxLoader::PrefabFor(int id) const {
  for (const BoxPrefab& p : treasureBoxPrefabs)
    if (p.id == id) return &p.make;
  for (const BoxPrefab& p : treasureBoxPrefabs)
    if (p.id == FALLBACK_ID) return &p.make;
  return nullptr;
}

void TreasureBoxLoader::Initialize() {
  auto* boxes = DatabaseCenter::Get<TreasureBoxDatabase>();
  TreasureBoxLayout* grid = layout.Get();
  if (!boxes || !grid) return;
  engine::Object& parent = grid->LayoutParent() ? *grid->LayoutParent() : grid->GetObject();
  // Counts the boxes made and picks their places: 0, 1, 2 go to places 1, 2, 0, and 3 goes to
  // place 4. The threes below match the grid's default of three columns.
  int i = 0;
  for (const TreasureBoxData& data : boxes->GetUnopenedBoxes(world_.id)) {
    const engine::Template* prefab = PrefabFor(data.id);
    if (!prefab) {
      engine::Log::Error("No treasure box template for box {}, nor one of id {}", data.id, FALLBACK_ID);
      return;
    }
    engine::Object& o = engine::Instantiate(*prefab, &parent);
    // Each row of three fills its middle and right places before its left one.
    o.SetLocalPosition(grid->GetStockedPosition((i + 1) % 3 + (i / 3) * 3));
    o.SetLocalRotation(grid->GetStockedRotation());
    if (auto* box = o.Get<TreasureBox>()) {
      engine::Ref<TreasureBox> ref(*box);
      boxes_.push_back(ref);
      // The data is captured by copy, as the callback outlives this loop.
      box->OnOpened.First().Subscribe(*this, [this, data, ref] { OnTreasureBoxOpen.OnNext({data, ref}); });
    }
    EventBroadcaster::Broadcast(Events::TreasureBoxLoaded{engine::Ref<engine::Object>(o)});
    i++;
  }
}

}  // namespace tollmere
