/*
 * Builds a skin's type label from its tag and list order, then sends it as the event's one
 * parameter and logs it.
 */
#include "game/ads/ad_loggers.h"

#include "engine/core/log.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/foundation/data/skin_database.h"

namespace tollmere {

std::string SkinLogger::SkinType(const SkinData& skin) {
  // This bare prefix stays for tags the switch doesn't list: list order 0 gives "Base1" there, but
  // "Base_1" for Basic.
  std::string_view prefix = "Base";
  switch (skin.skinTagType) {
    case SkinTagType::Basic: prefix = "Base_"; break;
    case SkinTagType::Rare: prefix = "Rare_"; break;
    case SkinTagType::Store: prefix = "Shop_"; break;
    default: break;
  }
  return std::string(prefix) + std::to_string(skin.listOrder + 1);
}

void SkinLogger::LogGetSkin(const SkinData& skin) {
  std::string type = SkinType(skin);
  ZQXSDKManager::Instance().LogEvent("Unock_skin", {{"Type", type}});
  engine::Log::Info("GetSkin Event:: {}", type);
}

}  // namespace tollmere
