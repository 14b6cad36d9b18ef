/*
 * Turns ad position values into their analytics names by using each value as an index into a fixed
 * table.
 */
#include "game/ads/ad_positions.h"

#include <array>

namespace tollmere {

std::string_view PositionName(ZQXRVPositionName position) {
  // The order must follow the enumeration's values: RV_GetFly is 6 and so is the seventh entry. A
  // new position needs its name at the matching index.
  static constexpr std::array<std::string_view, 20> NAMES{
      "RV_GetPetDragon",   "RV_GetFixedSupply", "RV_GetGoldenAxe",     "RV_GetGoldenBag",   "RV_GetRainbowMagic",
      "RV_GetMoveSupply",  "RV_GetFly",         "RV_GetDiamond",       "RV_GetUnlockEgg",   "RV_GetWorkDragon",
      "RV_GetBagIncrease", "RV_GetMainGoldenAxe", "RV_DoubleCaseReward", "RV_GetSkinDiamond", "RV_GetDoubleCoin",
      "RV_GetTips",        "RV_Get_Tips",       "RV_Get_Skip",         "RV_Get_Revive",     "RV_Get_SpecialLevel"};
  auto i = static_cast<size_t>(position);
  return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

std::string_view PositionName(ZQXIVAdPositionName position) {
  static constexpr std::array<std::string_view, 6> NAMES{"Game_Autoiv", "IV_Success",   "IV_Fail",
                                                         "IV_Retry",    "IV_NextLevel", "IV_Back"};
  // The cast to an unsigned type turns a negative value into a huge index, so the single bound
  // check covers both ends.
  auto i = static_cast<size_t>(position);
  return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

}  // namespace tollmere
