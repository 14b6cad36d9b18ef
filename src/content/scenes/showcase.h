#pragma once
// The showcase island: the island of the look, with the alpha dragon on its nest, its workers, pigs, the merchant
// and the player, all breathing, and a button that feeds the dragon.
#include <string>

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* SHOWCASE_SCENE = "Showcase";

// Builds the showcase into a scene; false, with the reason, when its layout file does not read.
bool BuildShowcase(engine::Scene& scene, std::string& error);

}  // namespace content
