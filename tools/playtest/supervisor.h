#pragma once
// The playtest as a whole: it starts each life of the game in a child process, ends lives as the restart
// schedule says (a clean quit, or SIGKILL), gathers what the lives tell, and writes the report.
#include "options.h"
#include "report.h"

namespace playtest {

// Plays until the goal, being stuck, a failure or the end of the game time; the exit code: 0 only when the goal
// was reached with no error logged.
int Supervise(const Options& options, Report& report);

// One life of the game, in this process.
int PlayOneLife(const Options& options);

}  // namespace playtest
