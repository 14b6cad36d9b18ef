#pragma once
// A work-place kind read from a table cell: its number in integer columns, its name in text columns.
// A cell that names no kind is reported with file, line and column.
#include <optional>
#include <string_view>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

std::optional<DragonWorkPlaceType> KindNumberCell(const Row& row, std::string_view column, std::string_view file);
std::optional<DragonWorkPlaceType> KindNameCell(const Row& row, std::string_view column, std::string_view file);
std::string_view KindName(DragonWorkPlaceType type);

// Every kind but None, in value order.
inline constexpr DragonWorkPlaceType WORK_PLACE_KINDS[] = {
    DragonWorkPlaceType::DragonFruitFarm, DragonWorkPlaceType::PigBarn, DragonWorkPlaceType::Pond,
    DragonWorkPlaceType::Grill, DragonWorkPlaceType::Freezer};

}  // namespace tollmere
