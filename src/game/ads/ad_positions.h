#pragma once
// The publisher's ad positions. The value goes to the SDK, the name to the analytics.
#include <string_view>

namespace tollmere {

enum class ZQXRVPositionName {
  RV_GetPetDragon = 0,
  RV_GetFixedSupply = 1,
  RV_GetGoldenAxe = 2,
  RV_GetGoldenBag = 3,
  RV_GetRainbowMagic = 4,
  RV_GetMoveSupply = 5,
  RV_GetFly = 6,
  RV_GetDiamond = 7,
  RV_GetUnlockEgg = 8,
  RV_GetWorkDragon = 9,
  RV_GetBagIncrease = 10,
  RV_GetMainGoldenAxe = 11,
  RV_DoubleCaseReward = 12,
  RV_GetSkinDiamond = 13,
  RV_GetDoubleCoin = 14,  // 14 to 19 are the publisher's, unused here
  RV_GetTips = 15,
  RV_Get_Tips = 16,
  RV_Get_Skip = 17,
  RV_Get_Revive = 18,
  RV_Get_SpecialLevel = 19,
};

enum class ZQXIVAdPositionName { Game_Autoiv = 0, IV_Success = 1, IV_Fail = 2, IV_Retry = 3, IV_NextLevel = 4, IV_Back = 5 };

// The enumeration's name, as the analytics carry it; "" for a value outside the list.
std::string_view PositionName(ZQXRVPositionName position);
std::string_view PositionName(ZQXIVAdPositionName position);

}  // namespace tollmere
