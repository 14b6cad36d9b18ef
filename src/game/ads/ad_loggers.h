#pragma once
// Small analytics hooks: the skin event that is sent, and the gem and activity hooks that send nothing.
#include <string>
#include <string_view>

#include "game/foundation/save/daemon_manager.h"

namespace tollmere {

struct SkinData;

namespace SkinLogger {
// "Unock_skin" (so spelled in the analytics) with "Type" = a prefix by the skin's tag and its list order + 1.
std::string SkinType(const SkinData& skin);
void LogGetSkin(const SkinData& skin);
}  // namespace SkinLogger

namespace GemLogger {
inline void LogUseGem(const SkinData& skin, int before, int after) {}
inline void LogGetGem(int count, std::string_view actionKind, int before, int after, std::string_view itemName) {}
}  // namespace GemLogger

class ActivityEventTracker : public IDaemon {
 public:
  void LogContentClickEvent(int actionId, std::string_view actionName) {}
  static void LogActivityEvent(int activityId, std::string_view activityName, int actionId,
                               std::string_view actionName) {}
};

}  // namespace tollmere
