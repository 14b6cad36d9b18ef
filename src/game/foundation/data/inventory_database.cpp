#include "game/foundation/data/inventory_database.h"

#include <charconv>
#include <climits>

#include "game/foundation/save/save_store.h"

namespace tollmere {

void InventoryDatabase::Save() {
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
  inventories_.clear();
  auto saved = SaveStore::Load(SAVE_ID);
  if (!saved) return;
  for (auto& [key, goods] : saved->Members()) {
    uint64_t id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (ec != std::errc() || end != key.data() + key.size()) {
      engine::Log::Warning("{}: saved inventory '{}' is not an id, dropped", SAVE_ID, key);
      continue;
    }
    std::vector<int>& list = inventories_[id];
    for (auto& good : goods.Elements()) {
      int64_t value = good.AsInt(-1);
      if (value < 0 || value > INT_MAX) {
        engine::Log::Warning("{}: saved good {} in inventory {} is not a good, dropped", SAVE_ID, good.Dump(), key);
        continue;
      }
      list.push_back(static_cast<int>(value));
    }
  }
}

}  // namespace tollmere
