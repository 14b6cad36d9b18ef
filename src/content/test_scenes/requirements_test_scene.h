#pragma once
// The requirement test scene's look: three stone stands on a patch of ground, each under the game's requirement
// bubble, asking for one, two and three goods. The requirement test loader sets their handlers up and links the
// bubbles to them.
namespace engine {
class Scene;
}

namespace content {

void BuildRequirementsTestScene(engine::Scene& scene);

}  // namespace content
