#pragma once
// The game's scenes, and what starts it.
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Registers every scene of the build and loads the first; false, with the reason, when that cannot be done.
bool StartGame(engine::Engine& engine, std::string& error);

}  // namespace app
