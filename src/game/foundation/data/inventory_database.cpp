/*
 * Writes the inventories as one JSON object that maps each id, as text, to an array of good ids,
 * and rebuilds the map from it.
 */
#include "game/foundation/data/inventory_database.h"

#include <charconv>
#include <climits>

#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

void InventoryDatabase::Save() {
  // Must come before the loop: goods that listeners put in through UpdateInventory any later would
  // miss this save.
  beforeSave_.OnNext();
  engine::Json document = engine::Json::MakeObject();
  for (auto& [id, goods] : inventories_) {
    engine::Json& list = document[std::to_string(id)];
    list = engine::Json::MakeArray();
    for (int good : goods) list.Push(good);
  }
  SaveStore::Save(SAVE_ID, std::move(document));
}

void InventoryDatabase::Load() {
  // Destroys the lists, so references handed out by GetInventory end here.
  inventories_.clear();
  SavedDocument saved(SAVE_ID);
  if (!saved) return;
  for (auto& [key, goods] : saved.Object(*saved, "the inventories").Members()) {
    auto id = saved.Key<uint64_t>(key, "saved inventory");
    if (!id) continue;
    std::vector<int>& list = inventories_[*id];
    for (auto& good : saved.Array(goods, fmt::format("inventory {}", key)).Elements()) {
      int value = saved.Int(good, 0, -1, fmt::format("good in inventory {}", key));
      // An unusable entry arrives as -1; dropping it keeps the rest in order.
      if (value >= 0) list.push_back(value);
    }
  }
}

}  // namespace tollmere
