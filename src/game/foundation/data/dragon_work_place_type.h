#pragma once
// The kinds of work place. The values are stored in saves and built into ids.
#include <optional>
#include <string_view>

namespace tollmere {

enum class DragonWorkPlaceType { None = 0, DragonFruitFarm = 1, PigBarn = 2, Pond = 3, Grill = 4, Freezer = 5 };

inline std::optional<DragonWorkPlaceType> DragonWorkPlaceTypeNamed(std::string_view name) {
  constexpr std::pair<std::string_view, DragonWorkPlaceType> NAMES[] = {
      {"None", DragonWorkPlaceType::None},     {"DragonFruitFarm", DragonWorkPlaceType::DragonFruitFarm},
      {"PigBarn", DragonWorkPlaceType::PigBarn}, {"Pond", DragonWorkPlaceType::Pond},
      {"Grill", DragonWorkPlaceType::Grill},   {"Freezer", DragonWorkPlaceType::Freezer},
  };
  for (auto& [text, type] : NAMES)
    if (text == name) return type;
  return std::nullopt;
}

}  // namespace tollmere
