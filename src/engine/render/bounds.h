#pragma once
// Boxes and the camera's view volume, for deciding what is worth drawing.
#include <array>
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box.
struct Bounds {
  glm::vec3 min{0}, max{0};
  // The box around this one once moved, turned and scaled by `m`.
  Bounds Transformed(const glm::mat4& m) const;
  glm::vec3 Centre() const { return (min + max) * .5f; }
};

// The six planes of a view volume; a box is seen when it is not wholly outside any one of them.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);  // clip space as GL has it, -w to w on every axis
  bool Sees(const Bounds& world) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz inwards, w offset
};

}  // namespace engine
