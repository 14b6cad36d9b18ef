#pragma once
// What the physics queries take and give back.
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

// Which colliders a query sees: by layer, and whether triggers count.
struct QueryFilter {
  static constexpr uint32_t ALL_LAYERS = ~0u;
  uint32_t layers = ALL_LAYERS;  // bit i stands for layer i, as Layers::Mask gives
  bool triggers = true;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;  // along the ray or the sweep; 0 for a sweep that starts overlapping
};

}  // namespace engine
