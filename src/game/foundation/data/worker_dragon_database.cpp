/*
 * Joins power values, read from the table at construction and keyed by power, kind and level, with
 * the current levels, which level-ups raise and the save keeps. A value query first finds the
 * level that governs the power, then searches the rows from that level downwards. Levels come into
 * being at 0 on first use, so queries work before any level-up or load. Load replaces the levels
 * without announcing anything through OnLevelUp.
 */
#include "game/foundation/data/worker_dragon_database.h"

#include <climits>
#include <cmath>

#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/work_place_kind_cell.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

// The order must follow the values of WorkerPowerType, because PowerName uses the value as an
// index: StockBonus is 1 and stands second. The texts are also the names used in the table and in
// the save, so renaming one stops old saves from matching.
constexpr std::pair<std::string_view, WorkerPowerType> POWER_NAMES[] = {
    {"AttackSpeed", WorkerPowerType::AttackSpeed},
    {"StockBonus", WorkerPowerType::StockBonus},
    {"T_Speed", WorkerPowerType::T_Speed},
    {"T_StackAmount", WorkerPowerType::T_StackAmount},
};

std::optional<WorkerPowerType> PowerNamed(std::string_view name) {
  for (auto& [text, power] : POWER_NAMES)
    if (text == name) return power;
  return std::nullopt;
}

std::string_view PowerName(WorkerPowerType power) { return POWER_NAMES[static_cast<int>(power)].first; }

// Gives the power whose level counts for the one asked about: StockBonus leads to AttackSpeed, and
// a power with its own level to itself.
WorkerPowerType OwnLevel(WorkerPowerType power) {
  if (power == WorkerPowerType::StockBonus) return WorkerPowerType::AttackSpeed;
  if (power == WorkerPowerType::T_StackAmount) return WorkerPowerType::T_Speed;
  return power;
}

}  // namespace

WorkerDragonDatabase::WorkerDragonDatabase() : WorkerDragonDatabase(ReadResource(TABLE)) {}

WorkerDragonDatabase::WorkerDragonDatabase(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto powerText = columns::Text(row, "type", TABLE);
    if (!powerText) continue;
    auto power = PowerNamed(*powerText);
    if (!power) {
      const Cell* cell = row.Find("type");
      engine::Log::Error("{}: line {}, column {}: Type invalid! {}", TABLE, cell->line, cell->column, *powerText);
      continue;
    }
    auto kindText = columns::Text(row, "workplace_type", TABLE);
    if (!kindText) continue;
    auto kind = DragonWorkPlaceTypeNamed(*kindText);
    if (!kind) {
      const Cell* cell = row.Find("workplace_type");
      engine::Log::Error("{}: line {}, column {}: Type invalid! {}", TABLE, cell->line, cell->column, *kindText);
      continue;
    }
    auto level = columns::Int(row, "level", TABLE);
    auto valueType = columns::Text(row, "value_type", TABLE);
    auto value = columns::Float(row, "value", TABLE);  // an integer cell serves for a float
    if (!kind || !level || !valueType || !value) continue;
    // A later row with the same power, kind, level and value type overwrites the earlier one. The
    // float and int maps are separate, so one key may have a value in both.
    WorkerDragonLevelUpPayload key{*power, *kind, *level};
    if (*valueType == "float") {
      floatValues_[key] = *value;
    } else if (*valueType == "int") {
      // Truncation goes towards zero: 2.9 is stored as 2, and -2.9 as -2.
      intValues_[key] = static_cast<int>(std::trunc(*value));
    } else {
      const Cell* cell = row.Find("value_type");
      engine::Log::Error("{}: line {}, column {}: 'value_type' should be float or int, not '{}'", TABLE, cell->line,
                         cell->column, *valueType);
    }
  }
}

void WorkerDragonDatabase::PrepareLevelData(DragonWorkPlaceType kind, WorkerPowerType power) {
  // try_emplace leaves an existing level alone, so this can be called ahead of each access without
  // resetting progress.
  levelData_[kind].try_emplace(power, 0);
}

void WorkerDragonDatabase::LevelUp(DragonWorkPlaceType kind, WorkerPowerType power) {
  PrepareLevelData(kind, power);
  int& level = levelData_[kind][power];
  if (level < INT_MAX) level++;
  // Sent after the stored level has changed, so a subscriber that queries the database sees the
  // new value. It is sent even when the level was already at INT_MAX and did not move.
  onLevelUp_.OnNext({power, kind, level});
}

int WorkerDragonDatabase::GetPowerLevel(WorkerPowerType power, DragonWorkPlaceType kind) {
  WorkerPowerType own = OwnLevel(power);
  PrepareLevelData(kind, own);
  return levelData_[kind][own];
}

template <class V>
V WorkerDragonDatabase::ValueAtOrBelow(const std::map<WorkerDragonLevelUpPayload, V>& values, WorkerPowerType power,
                                       DragonWorkPlaceType kind) {
  PrepareLevelData(kind, power);
  // The level comes from the governing power, but the rows are searched under the power asked for.
  // With AttackSpeed at 5 and StockBonus rows at levels 0 and 3, the search tries 5, 4 and 3 and
  // returns the row of level 3. A row at level 0 therefore guarantees an answer.
  for (int level = GetPowerLevel(power, kind); level >= 0; level--)
    if (auto it = values.find({power, kind, level}); it != values.end()) return it->second;
  engine::Log::Error("{}: no {} row for {} at or below level {}", TABLE, PowerName(power), KindName(kind),
                     GetPowerLevel(power, kind));
  return V{};
}

int WorkerDragonDatabase::GetIntPowerValue(WorkerPowerType power, DragonWorkPlaceType kind) {
  return ValueAtOrBelow(intValues_, power, kind);
}

float WorkerDragonDatabase::GetFloatPowerValue(WorkerPowerType power, DragonWorkPlaceType kind) {
  return ValueAtOrBelow(floatValues_, power, kind);
}

void WorkerDragonDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  for (auto& [kind, powers] : levelData_) {
    // Kinds and powers are written by name, so the save does not depend on enum numbers.
    engine::Json& levels = document[KindName(kind)];
    levels = engine::Json::MakeObject();
    for (auto& [power, level] : powers) levels[PowerName(power)] = level;
  }
  SaveStore::Save(SAVE_KEY_V2, std::move(document));
}

void WorkerDragonDatabase::Load() {
  // Cleared before the save is looked at, so levels from an earlier game do not survive when there
  // is nothing to load.
  levelData_.clear();
  SavedDocument saved(SAVE_KEY_V2);
  if (!saved) return;
  for (auto& [kindName, powers] : saved.Object(*saved, "the powers").Members()) {
    auto kind = DragonWorkPlaceTypeNamed(kindName);
    if (!kind || *kind == DragonWorkPlaceType::None) {
      saved.DoesNotFit(fmt::format("kind '{}' is unknown; dropped", kindName));
      continue;
    }
    for (auto& [powerName, level] : saved.Object(powers, kindName).Members()) {
      auto power = PowerNamed(powerName);
      if (!power) {
        saved.DoesNotFit(fmt::format("{} power '{}' is unknown; dropped", kindName, powerName));
        continue;
      }
      int value = saved.Int(level, 0, -1, fmt::format("{} {}", kindName, powerName));
      // A negative result is not stored; that power then counts as level 0 on its next use.
      if (value >= 0) levelData_[*kind][*power] = value;
    }
  }
}

}  // namespace tollmere
