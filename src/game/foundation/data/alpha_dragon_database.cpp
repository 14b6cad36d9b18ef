/*
 * Reads two tables into maps keyed by world, answers level, type and egg questions from them, and
 * keeps the one saved value, the level reached. The egg rule leans on the world lookup, since the
 * last level of a world decides where eggs stop.
 */
#include "game/foundation/data/alpha_dragon_database.h"

#include <climits>

#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

AlphaDragonDatabase::AlphaDragonDatabase() { Read(ReadResource(EGG_TABLE), ReadResource(WORLD_TABLE)); }
AlphaDragonDatabase::AlphaDragonDatabase(const std::vector<Row>& eggRows, const std::vector<Row>& worldRows) {
  Read(eggRows, worldRows);
}

void AlphaDragonDatabase::Read(const std::vector<Row>& eggRows, const std::vector<Row>& worldRows) {
  using namespace columns;
  for (const Row& row : eggRows) {
    auto world = Int(row, "world", EGG_TABLE);
    auto level = Int(row, "alpha_level", EGG_TABLE);
    auto eggs = Int(row, "egg", EGG_TABLE);
    // A row lacking one of the three values is left out; a repeated world and level overwrites the
    // earlier count.
    if (world && level && eggs) eggCountData_[*world][*level] = *eggs;
  }
  for (const Row& row : worldRows) {
    auto world = Int(row, "world", WORLD_TABLE);
    auto type = Int(row, "type", WORLD_TABLE);
    auto levelMax = Int(row, "level_max", WORLD_TABLE);
    if (world && type && levelMax) worldAlphaData_[*world] = {*type, *levelMax};
  }
}

void AlphaDragonDatabase::LevelUp() {
  // Stops at INT_MAX, because signed overflow is undefined behaviour.
  if (currentLevel_ < INT_MAX) currentLevel_++;
}

// With rows for worlds 1 and 4, world 3 finds 4 as the first key above it and steps back to 1.
// World 0 has nothing before its upper bound and falls through to the lowest row.
WorldAlphaDragonData AlphaDragonDatabase::GetWorldAlphaDragonData(int world) const {
  // The nearest world from 1 up to this one that has a row; else the first row.
  if (auto above = worldAlphaData_.upper_bound(world); above != worldAlphaData_.begin() && std::prev(above)->first >= 1)
    return std::prev(above)->second;
  if (!worldAlphaData_.empty()) return worldAlphaData_.begin()->second;
  engine::Log::Error("{}: no world has a row", WORLD_TABLE);
  return {};
}

int AlphaDragonDatabase::GetWorldAlphaDragonType(int worldId, int sceneId) const {
  if (auto it = worldAlphaData_.find(worldId); it != worldAlphaData_.end()) return it->second.type;
  return GetWorldAlphaDragonData(sceneId).type;
}

int AlphaDragonDatabase::GetEggCount(int world, int level) const {
  // The limit may come from a lower world's row, while the egg lookup below needs the exact world.
  // With a limit of 5, level 4 is looked up and level 5 gives 0.
  if (level >= GetLevelMax(world)) return 0;
  auto w = eggCountData_.find(world);
  if (w == eggCountData_.end()) return 0;
  auto l = w->second.find(level);
  return l == w->second.end() ? 0 : l->second;
}

void AlphaDragonDatabase::Save() { SaveStore::Save(SAVE_ID, currentLevel_); }

void AlphaDragonDatabase::Load() {
  SavedDocument saved(SAVE_ID);
  // Without a saved document the level goes back to 0, whatever it was before loading.
  currentLevel_ = saved ? saved.Int(*saved, 0, 0, "the world's dragon level") : 0;
}

}  // namespace tollmere
