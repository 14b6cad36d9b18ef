#pragma once
// The pet test scene's look: a patch of ground under the play camera, the pet screen with its preview stage and
// hatch show, the tester's pet id field and its two buttons, and the egg corner (an egg stock with its tester, the
// alpha dragon holding an egg and the egg's point). Its rules are bound by the pet system's test installer.
namespace engine {
class Scene;
}

namespace content {

void BuildPetTestScene(engine::Scene& scene);

}  // namespace content
