#pragma once
// The game's scenes, and what starts it.
#include <string>

#include "app/command_line.h"

namespace engine {
class Engine;
class Scene;
}

namespace app {

// Registers every scene of the build and loads the first: the loading scene, or the named scene the options ask
// for; false, with the reason, when that cannot be done. Analytics go to the options' data folder.
bool StartGame(engine::Engine& engine, const Options& options, std::string& error);

// The scene that stays for the whole run: ads, the screens kept for the run, the system container and the
// start-up sequence.
void BuildLoadingScene(engine::Scene& scene, const Options& options);

}  // namespace app
