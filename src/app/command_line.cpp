/*
 * Turns the program's arguments into either a set of Options or a text to print with an exit code,
 * and picks and checks the folder the saves go to. ParseCommandLine fills a local Options and
 * copies it into the result as its last step, so each early return leaves `options` empty and
 * tells the caller to exit. PrepareDataDir is separate because it touches the disk; RunGame calls
 * it once the final folder is known.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <system_error>

#include "app/scenes/named_scenes.h"

namespace app {

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset, so the folder never becomes a bare relative
  // "tollmere".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tollmere";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tollmere";
  return std::filesystem::current_path() / "tollmere-data";
}

std::optional<std::string> PrepareDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
  auto probe = dir / ".write-test";
  {
    std::ofstream out(probe);
    // The flush pushes the buffered bytes out now, so a full disk shows up here; the inner scope
    // closes the file before it is removed.
    if (!(out << "ok") || !out.flush()) return "cannot write there";
  }
  std::filesystem::remove(probe, ec);
  return std::nullopt;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CLI::App cli("Tollmere: a casual island game. Run across the island, feed the dragon, sail on.", "tollmere");
  Options options;
  std::string dataDir, size;
  bool version = false;
  cli.add_option("--data-dir", dataDir, "Folder for saves and settings (default: " + DefaultDataDir().string() + ")");
  cli.add_option("--size", size, "Window size in pixels, WxH (default: 540x960)");
  cli.add_flag("--version", version, "Print the version and exit");
  cli.add_flag("--debug-tools", options.debugTools, "Add the developer panel (the option screen's hidden button opens it)");
  cli.add_option("--scene", options.scene, "Start a test scene in place of the game, on a scratch save: " + NamedSceneList());
  cli.set_help_flag("-h,--help", "Print this help and exit");

  // CLI11 takes a vector of arguments last one first. The range also drops the program name:
  // {"tollmere", "--size", "800x600"} becomes {"800x600", "--size"}. The check for an empty list
  // keeps the end from moving before the start.
  std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
  ParseResult result;
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // A help request is also a ParseError, so its handler must stand first, or --help would end as
    // an error with code 2.
    result.output = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.toError = true;
    result.output = fmt::format("tollmere: {} (see --help)\n", e.what());
    return result;
  }
  if (version) {
    result.output = fmt::format("tollmere {}\n", TOLLMERE_VERSION);
    return result;
  }
  if (!size.empty()) {
    static const std::regex pattern(R"(([0-9]{2,5})x([0-9]{2,5}))");
    std::smatch m;
    // The whole text must match, so "540x960px" is refused. At most five digits keeps stoi in
    // range, and the two comparisons refuse what the pattern lets through, such as 63x960.
    if (!std::regex_match(size, m, pattern) || std::stoi(m[1]) < 64 || std::stoi(m[2]) < 64) {
      result.exitCode = 2;
      result.toError = true;
      result.output = fmt::format("tollmere: --size wants WxH of at least 64x64, such as 540x960; got '{}'\n", size);
      return result;
    }
    options.size = {std::stoi(m[1]), std::stoi(m[2])};
  }
  if (!options.scene.empty() && !FindNamedScene(options.scene)) {
    result.exitCode = 2;
    result.toError = true;
    result.output = fmt::format("tollmere: no scene '{}'; the scenes are: {}\n", options.scene, NamedSceneList());
    return result;
  }
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  result.options = options;
  return result;
}

}  // namespace app
