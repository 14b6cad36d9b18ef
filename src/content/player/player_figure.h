#pragma once
// The player's character as a world places it: body, collider and reach, the figure with its moves, the rack on
// its back that carries the goods, the gear of each bag and speed level, and the sign that pops above it.
#include <glm/glm.hpp>

namespace engine {
class Scene;
}

namespace tollmere {
class Player;
}

namespace content {

class ModelLibrary;

inline constexpr int BAG_LOOKS = 3, BOOT_LOOKS = 3;  // gear by level; the last serves every level beyond

// Builds the components and their references; the world's container then injects and starts them.
tollmere::Player& BuildPlayerCharacter(engine::Scene& scene, ModelLibrary& models, glm::vec3 at = glm::vec3(0));

}  // namespace content
