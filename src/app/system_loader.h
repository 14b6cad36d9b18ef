#pragma once
// Start-up: sets the graphics by the device, fills the session record, and queues the start-up sequence —
// databases, the migration of saved progress and the new-day check, the system container, the start world and a
// short pause — behind one loading screen.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace app {

struct StartupProblems {
  std::vector<std::string> problems;  // the data does not fit: the game must stop without saving
};

class SystemLoader : public engine::Component {
 public:
  static constexpr const char* KEY_FIRST_SESSION = "first_session";
  static constexpr const char* KEY_SESSION_COUNT = "session_count";
  static constexpr const char* KEY_FIRST_DATE = "first_date";
  static constexpr const char* KEY_LAST_DATE = "last_date";
  static constexpr const char* KEY_WORLD_APPLY_VERSION = "world_apply_version";
  static constexpr int LOW_MEMORY_MEGABYTES = 2048;
  static constexpr float START_PAUSE = 0.5f;

  void Start() override;

  // The pieces of start-up, in the order they run.
  // The quality follows the memory, and a rasteriser on the CPU gets what a low-end phone gets: it pays for
  // every pixel, while the frame rate it aims for still follows the memory.
  static void SetGraphicSetting(int64_t memoryMegabytes, bool softwareGraphics = false);
  // Every database, each writable one handed to the saver; the problems found in the data, if any.
  static std::vector<std::string> LoadDatabases();
  static void SetUpGameContext();
  static void LoadPlayerWorldInfo(std::string_view applicationVersion);
  static void NewDayCheck();
};

}  // namespace app
