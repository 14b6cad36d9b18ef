#pragma once
// The game's command line.
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::filesystem::path dataDir;
  glm::ivec2 size{540, 960};
  bool debugTools = false;  // the developer panel over the game
  std::string scene;        // a named scene in place of the game; it plays on a scratch save
};

struct ParseResult {
  std::optional<Options> options;  // empty: exit with `exitCode`
  int exitCode = 0;
  std::string output;  // what to print: help or version on stdout, one error line on stderr
  bool toError = false;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The user's data folder: $XDG_DATA_HOME/tollmere, else ~/.local/share/tollmere.
std::filesystem::path DefaultDataDir();
// Makes the folder if needed and checks that files can be written in it; returns why not, or nothing.
std::optional<std::string> PrepareDataDir(const std::filesystem::path& dir);

}  // namespace app
