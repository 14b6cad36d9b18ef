#pragma once
// What every world scene holds besides its rules: the island from its layout file ("Scenes/World001.json") and
// the play camera.
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

struct IslandLayout;

// Builds every place of the layout with its kind's builder; false, with the file, entry and reason, at the first
// that does not fit.
bool BuildPlaces(engine::Scene& scene, const IslandLayout& layout, int world, std::string_view file, std::string& error);

// False, with the reason, when the world's layout file does not read.
bool BuildWorldScene(engine::Scene& scene, int world, std::string& error);
// The camera of the look: 30 degrees of view, looking down at 50 degrees from 62 units away.
void AddPlayCamera(engine::Scene& scene);

}  // namespace content
