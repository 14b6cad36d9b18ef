/*
 * Finds the installed share folder from the running program's own path and derives the assets and
 * font locations from it. An empty path from InstalledShare means not installed, and both public
 * functions test for it.
 */
#include "app/install_paths.h"

#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {

// <prefix>/share/tollmere when this program runs from <prefix>/bin and the folder is there.
fs::path InstalledShare() {
  std::error_code failed;
  fs::path exe = fs::read_symlink("/proc/self/exe", failed);
  if (failed) return {};
  // For /opt/game/bin/tollmere, two steps up give /opt/game, and so /opt/game/share/tollmere.
  fs::path share = exe.parent_path().parent_path() / "share" / "tollmere";
  return fs::is_directory(share / "assets", failed) ? share : fs::path{};
}

}  // namespace

std::optional<fs::path> InstalledAssets() {
  fs::path share = InstalledShare();
  if (share.empty()) return std::nullopt;
  return share / "assets";
}

fs::path FontFile() {
  fs::path share = InstalledShare();
  fs::path bundled = share / "fonts" / "Quicksand-Bold.ttf";
  std::error_code failed;
  if (!share.empty() && fs::exists(bundled, failed)) return bundled;
  return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

}  // namespace app
