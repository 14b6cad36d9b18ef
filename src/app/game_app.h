#pragma once
// Runs the game in a window until the player quits.
#include "app/command_line.h"

namespace app {

int RunGame(const Options& options);

}  // namespace app
