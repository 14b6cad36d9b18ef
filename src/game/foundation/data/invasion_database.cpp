/*
 * Fills a per-world table of invasion settings once, at construction, and keeps a small saved
 * state beside it: the invasions fired in the current world and whether the intro has played.
 * Table lookups never touch that state. Changing the state does not write it, so a change reaches
 * the record only when Save runs.
 */
#include "game/foundation/data/invasion_database.h"

#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

InvasionDatabase::InvasionDatabase() { Read(columns::Load(TABLE), TABLE); }
InvasionDatabase::InvasionDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void InvasionDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto world = Int(row, "world", file);
    if (!world) continue;
    if (worldInvasionData_.contains(*world)) {
      engine::Log::Error("{}: line {}: world {} is listed twice; the first row stays", file, row.line, *world);
      continue;
    }
    // A missing timing or frequency takes NEVER's INT_MAX, not 0, since 0 would mean invasions
    // from level 0 with no wait.
    worldInvasionData_[*world] = {
        .creatureType = Int(row, "creature_type", file).value_or(0),
        .invasionMax = Int(row, "invasion_max", file).value_or(0),
        .appearMin = Int(row, "appear_min", file).value_or(0),
        .appearTiming = Int(row, "appear_timing", file).value_or(NEVER.appearTiming),
        .appearFrequency = Int(row, "appear_frequency", file).value_or(NEVER.appearFrequency),
        .creatureHP = Int(row, "creature_hp", file).value_or(0),
        .creatureSpeed = ParsedFloat(row, "creature_speed", file).value_or(0),
    };
  }
}

// A world without a row takes the nearest lower one: with rows for 1 and 3, world 2 gets row 1 and
// world 5 gets row 3. World 0 or less answers NEVER.
InvasionData InvasionDatabase::GetInvasionData(int worldId) const {
  for (int w = worldId; w >= 1; w--)
    if (auto it = worldInvasionData_.find(w); it != worldInvasionData_.end()) return it->second;
  return NEVER;
}

void InvasionDatabase::OnInvasionFired() {
  state_.introPlayed = true;
  state_.invasionCount++;
}

// introPlayed stays as it is; only the count belongs to a single world.
void InvasionDatabase::ResetInvasionCount() { state_.invasionCount = 0; }

void InvasionDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  document["invasionCount"] = state_.invasionCount;
  document["introPlayed"] = state_.introPlayed;
  SaveStore::Save(KEY, std::move(document));
}

void InvasionDatabase::Load() {
  // Starting from defaults drops any earlier state when there is no record.
  state_ = {};
  if (SavedDocument saved(KEY); saved) {
    const engine::Json& d = saved.Object(*saved, "the invasions", {"invasionCount", "introPlayed"});
    state_.invasionCount = saved.Int(d["invasionCount"], 0, 0, "invasionCount");
    state_.introPlayed = saved.Bool(d["introPlayed"], false, "introPlayed");
  }
}

}  // namespace tollmere
