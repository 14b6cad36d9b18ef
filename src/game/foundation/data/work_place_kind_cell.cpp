/*
 * Turns a table cell into a work-place kind, by number or by name, and a kind back into its name.
 * Both readers return nullopt at once when the column helper yields no value, and log an error of
 * their own only for a value that was read but matches no kind.
 */
#include "game/foundation/data/work_place_kind_cell.h"

#include "engine/core/log.h"
#include "game/foundation/data/table_columns.h"

namespace tollmere {

std::optional<DragonWorkPlaceType> KindNumberCell(const Row& row, std::string_view column, std::string_view file) {
  auto value = columns::Int(row, column, file);
  if (!value) return std::nullopt;
  // Freezer serves as the upper bound, so a kind numbered above it is refused until this limit
  // moves. Zero passes.
  if (*value >= 0 && *value <= static_cast<int>(DragonWorkPlaceType::Freezer))
    return static_cast<DragonWorkPlaceType>(*value);
  const Cell* cell = row.Find(column);
  engine::Log::Error("{}: line {}, column {}: '{}' names no work-place kind: {}", file, cell->line, cell->column,
                     column, *value);
  return std::nullopt;
}

std::optional<DragonWorkPlaceType> KindNameCell(const Row& row, std::string_view column, std::string_view file) {
  auto text = columns::Text(row, column, file);
  if (!text) return std::nullopt;
  if (auto type = DragonWorkPlaceTypeNamed(*text)) return type;
  const Cell* cell = row.Find(column);
  engine::Log::Error("{}: line {}, column {}: '{}' names no work-place kind: '{}'", file, cell->line, cell->column,
                     column, *text);
  return std::nullopt;
}

std::string_view KindName(DragonWorkPlaceType type) {
  switch (type) {
    case DragonWorkPlaceType::DragonFruitFarm: return "DragonFruitFarm";
    case DragonWorkPlaceType::PigBarn: return "PigBarn";
    case DragonWorkPlaceType::Pond: return "Pond";
    case DragonWorkPlaceType::Grill: return "Grill";
    case DragonWorkPlaceType::Freezer: return "Freezer";
    // None and values outside the enum end here, so log lines have a printable name.
    default: return "None";
  }
}

}  // namespace tollmere
