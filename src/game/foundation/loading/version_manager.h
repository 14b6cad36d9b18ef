#pragma once
// The application's version record: the version of the previous run, and the one running now.
#include <string>
#include <string_view>

namespace tollmere {

struct VersionManager {
  static constexpr std::string_view KEY_LAST_VERSION = "last_version";
  static constexpr std::string_view FIRST_VERSION = "0.1";
  std::string lastVersion{FIRST_VERSION};
  std::string currentVersion;

  static VersionManager& Current();  // the running engine's
  // Reads the previous run's version and stores this one in its place.
  static void Initialize(std::string_view applicationVersion);
};

}  // namespace tollmere
