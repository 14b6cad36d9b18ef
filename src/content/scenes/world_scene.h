#pragma once
// What every world scene holds besides its rules: the island from its layout file ("Scenes/World001.json") and
// the play camera.
#include <string>

namespace engine {
class Scene;
}

namespace content {

// False, with the reason, when the world's layout file does not read.
bool BuildWorldScene(engine::Scene& scene, int world, std::string& error);
// The camera of the look: 30 degrees of view, looking down at 50 degrees from 62 units away.
void AddPlayCamera(engine::Scene& scene);

}  // namespace content
