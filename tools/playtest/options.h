#pragma once
// The playtester's command line. The supervising process reads the public options; each life of the game runs
// in a child process started with the same line and a few more options of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

enum class Videos { Never, Always };

struct Options {
  std::string dataDir = "playtest-data";
  uint64_t seed = 1;
  int untilWorld = 2;
  double maxMinutes = 60;  // game time, over every life
  Videos videos = Videos::Never;
  double restartEvery = 0;  // game seconds; 0: never
  bool cutInvasions = false;  // end every life a little after invaders come
  bool monkey = false;
  std::string shotsDir;
  std::string reportFile;

  // A child's own: which life it is, where it reports, when and how it ends.
  bool child = false;
  int life = 0;
  int statusFd = -1;
  double offset = 0;   // game seconds played before this life
  double endAt = 0;    // 0: play until the goal, the budget or being stuck
  std::string endBy = "quit";
};

struct Parsed {
  std::optional<Options> options;
  int exitCode = 0;
  std::string output;
};

Parsed ParseOptions(const std::vector<std::string>& args);
// The line that starts one life, after the program's path.
std::vector<std::string> ChildArguments(const Options& o, int life, int statusFd, double offset, double endAt,
                                        const std::string& endBy);

}  // namespace playtest
