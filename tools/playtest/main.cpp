#include <cstdio>
#include <cstdlib>

#include "options.h"
#include "supervisor.h"

int main(int argc, char** argv) {
  auto parsed = playtest::ParseOptions(std::vector<std::string>(argv, argv + argc));
  std::fputs(parsed.output.c_str(), parsed.exitCode ? stderr : stdout);
  if (!parsed.options) return parsed.exitCode;
  // No window and no sound card: the game runs as fast as the CPU allows.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (parsed.options->child) return playtest::PlayOneLife(*parsed.options);
  playtest::Report report;
  return playtest::Supervise(*parsed.options, report);
}
