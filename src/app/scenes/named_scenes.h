#pragma once
// Scenes a developer starts in place of the game with `--scene NAME`. Each plays on a scratch save, so nothing
// in them touches the player's progress.
#include <span>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace engine {
class Engine;
}

namespace app {

struct NamedScene {
  const char* name;
  const char* about;
  // Builds the scene's first frame; the game's resources and world scenes are registered by then.
  bool (*start)(engine::Engine& engine, const Options& options, std::string& error);
};

std::span<const NamedScene> NamedScenes();
const NamedScene* FindNamedScene(std::string_view name);
std::string NamedSceneList();  // "showcase, pet-test, requirements-test"

// Each scene's start, in its own file.
bool StartShowcase(engine::Engine& engine, const Options& options, std::string& error);
bool StartPetTest(engine::Engine& engine, const Options& options, std::string& error);
bool StartRequirementsTest(engine::Engine& engine, const Options& options, std::string& error);

}  // namespace app
