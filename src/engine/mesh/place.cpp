/*
 * Builds matrices and points from positions and degrees, and blends two distances, with no state
 * between calls.
 */
#include "engine/mesh/place.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Place(glm::vec3 pos, glm::vec3 turn, float size) {
  glm::mat4 m = glm::translate(glm::mat4(1), pos);
  m = glm::rotate(m, glm::radians(turn.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(turn.x), {1, 0, 0});
  return glm::scale(glm::rotate(m, glm::radians(turn.z), {0, 0, 1}), glm::vec3(size));
}

glm::vec3 Around(float deg, float r, float y) {
  return {std::sin(glm::radians(deg)) * r, y, std::cos(glm::radians(deg)) * r};
}

float SmoothMin(float a, float b, float k) {
  // Where a equals b the result is k/4 below both; from k apart it is the plain minimum. k
  // divides, so it must not be zero.
  float h = std::max(k - std::abs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k / 4;
}

}  // namespace engine
