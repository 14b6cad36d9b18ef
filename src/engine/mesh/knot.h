#pragma once
// A tube's path: knots with radii, followed by a smooth curve through them.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Knot {
  glm::vec3 p;
  float r;
};

// The point and radius at t in [0, 1] along a curve through every knot (at least two).
Knot Along(const std::vector<Knot>& path, float t);

}  // namespace engine
