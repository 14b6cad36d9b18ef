#pragma once
// What the showcase island holds besides its work places: the recording pieces driven by keys and the pieces no
// numbered island uses.
namespace engine {
class Scene;
}

namespace content {

struct BuiltIsland;

void AddShowcaseExtras(engine::Scene& scene, const BuiltIsland& island);

}  // namespace content
