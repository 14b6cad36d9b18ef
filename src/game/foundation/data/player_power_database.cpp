/*
 * Turns the table into one list per power, in which a value's index is its level. Both getters
 * fetch the value through At, which clamps the level, and then convert the stored int or float to
 * the type asked for.
 */
#include "game/foundation/data/player_power_database.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/data/table_columns.h"

namespace tollmere {

PlayerPowerDatabase::PlayerPowerDatabase() : PlayerPowerDatabase(ReadResource(TABLE)) {}

PlayerPowerDatabase::PlayerPowerDatabase(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto type = columns::Int(row, "type", TABLE);
    auto level = columns::Int(row, "level", TABLE);
    const Cell* value = row.Find("value");
    if (!type || !level) continue;
    // Guards the cast below: a 0 or a 4 would open a list under a key that is no PlayerPowerType.
    if (*type < 1 || *type > 3) {
      const Cell* cell = row.Find("type");
      engine::Log::Error("{}: line {}, column {}: 'type' names no player power: {}", TABLE, cell->line, cell->column,
                         *type);
      continue;
    }
    // An integer cell stays an int, because a float holds whole numbers exactly only up to
    // 16777216.
    std::variant<int, float> number;
    if (!value) {
      engine::Log::Error("{}: line {}: no column 'value'", TABLE, row.line);
      continue;
    } else if (auto* i = std::get_if<int32_t>(&value->value)) {
      number = *i;
    } else if (auto* f = std::get_if<float>(&value->value)) {
      number = *f;
    } else {
      engine::Log::Error("{}: line {}, column {}: 'value' should be a number, not {}", TABLE, value->line,
                         value->column, DescribeCell(value->value));
      continue;
    }
    // The list is created even when the row is then refused, which is why At also tests for an
    // empty one. With levels 0 and 1 stored the size is 2, so only level 2 is taken next; if it is
    // missing, level 3 is refused too.
    auto& values = powerData_[static_cast<PlayerPowerType>(*type)];
    // Levels come in order without gaps: a row out of step would shift every later level.
    if (*level != static_cast<int>(values.size())) {
      const Cell* cell = row.Find("level");
      engine::Log::Error("{}: line {}, column {}: level {} should be {}", TABLE, cell->line, cell->column, *level,
                         values.size());
      continue;
    }
    values.push_back(number);
  }
}

const std::variant<int, float>* PlayerPowerDatabase::At(PlayerPowerType type, int level) const {
  auto it = powerData_.find(type);
  if (it == powerData_.end() || it->second.empty()) {
    engine::Log::Error("{}: no rows for power {}", TABLE, static_cast<int>(type));
    return nullptr;
  }
  // With ten rows, level 12 reads index 9 and level -1 reads index 0. The test for an empty list
  // must come first, since clamp is undefined when its upper bound is below its lower one.
  int last = static_cast<int>(it->second.size()) - 1;
  return &it->second[std::clamp(level, 0, last)];
}

int PlayerPowerDatabase::GetPowerValueInt(PlayerPowerType type, int level) const {
  auto* value = At(type, level);
  if (!value) return 0;
  // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(value)) return static_cast<int>(std::trunc(*f));
  return std::get<int>(*value);
}

float PlayerPowerDatabase::GetPowerValueFloat(PlayerPowerType type, int level) const {
  auto* value = At(type, level);
  if (!value) return 0;
  if (auto* i = std::get_if<int>(value)) return static_cast<float>(*i);
  return std::get<float>(*value);
}

// Ten rows give 10, while the highest level is 9. A power without rows gives 0 and no log line.
int PlayerPowerDatabase::LevelCount(PlayerPowerType type) const {
  auto it = powerData_.find(type);
  return it == powerData_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace tollmere
