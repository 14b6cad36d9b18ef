#pragma once
// The pet screen of an island's scene: the window with its tabs, cards and detail area, the full-screen hatch
// show above it, and the preview stage far below the island where the selected egg or pet is filmed.
namespace engine {
class Scene;
}

namespace content {

void BuildPetScreen(engine::Scene& scene);

}  // namespace content
