#pragma once
// The game's scenes, and what starts it.
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Registers every scene of the build and loads the first; false, with the reason, when that cannot be done.
// Analytics go to `dataDir`.
bool StartGame(engine::Engine& engine, const std::filesystem::path& dataDir, std::string& error);

}  // namespace app
