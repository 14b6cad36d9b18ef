#include "engine/render/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
  // The centre moves; the half-size grows by the absolute value of each axis it is turned onto.
  glm::vec3 centre = glm::vec3(m * glm::vec4(Centre(), 1)), half = (max - min) * .5f, reach{0};
  for (int axis = 0; axis < 3; axis++) reach += glm::abs(glm::vec3(m[axis])) * half[axis];
  return {centre - reach, centre + reach};
}

Frustum::Frustum(const glm::mat4& vp) {
  glm::vec4 row[4];
  for (int r = 0; r < 4; r++) row[r] = {vp[0][r], vp[1][r], vp[2][r], vp[3][r]};
  planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Sees(const Bounds& b) const {
  for (auto& p : planes_) {
    // The corner furthest along the plane's inward normal.
    glm::vec3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

}  // namespace engine
