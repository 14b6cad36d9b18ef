#pragma once
// Where the game finds its assets and its font: beside an installed game (<prefix>/bin/tollmere reads
// <prefix>/share/tollmere), else in the source tree it was built from and the system's font folder.
#include <filesystem>
#include <optional>

namespace app {

// The installed game's assets; nothing when this program runs from its build folder.
std::optional<std::filesystem::path> InstalledAssets();
std::filesystem::path FontFile();

}  // namespace app
