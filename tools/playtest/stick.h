#pragma once
// Where to push the stick to walk a way on the ground: the mover turns the stick by its rotate factor, so the
// playtester turns the wanted way back by the same angle.
#include <cmath>
#include <glm/glm.hpp>

namespace playtest {

// The stick direction (x right, y up the screen) that walks along `ground` (x, z), for a mover that turns the
// stick by `rotateDegrees` clockwise seen from above. Unit length, or zero for a zero way.
inline glm::vec2 StickFor(glm::vec2 ground, float rotateDegrees) {
  if (glm::dot(ground, ground) < 1e-12f) return glm::vec2(0);
  glm::vec2 w = glm::normalize(ground);
  float a = glm::radians(rotateDegrees), c = std::cos(a), s = std::sin(a);
  return {w.x * c - w.y * s, w.x * s + w.y * c};
}

}  // namespace playtest
