/*
 * Parses the command line, prints whatever text that gives, then either exits with its code or
 * runs the game.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  auto parsed = app::ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  std::fputs(parsed.output.c_str(), parsed.toError ? stderr : stdout);
  if (!parsed.options) return parsed.exitCode;
  return app::RunGame(*parsed.options);
}
