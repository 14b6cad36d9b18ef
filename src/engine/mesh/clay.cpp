/*
 * Models a soft blend of ellipsoids as a signed distance, finds its surface along a ray by halving
 * steps, and builds frames there from the distance's slope.
 */
#include "engine/mesh/clay.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/place.h"

namespace engine {

namespace {
constexpr float FAR_AWAY = 99;
constexpr float FIRST_GUESS = 2;       // clays are about one unit: start the search this far out
constexpr float SEARCH_PRECISION = .0004f;
constexpr float NORMAL_STEP = .06f;
}  // namespace

float Clay::Distance(glm::vec3 p) const {
  float d = FAR_AWAY;
  for (auto& l : lumps) {
    float thinnest = std::min({l.r.x, l.r.y, l.r.z});
    // Scaling by the thinnest radius makes this an estimate for uneven lumps, but its sign is
    // right, which is what Hit relies on.
    d = SmoothMin(d, (glm::length((p - l.p) / l.r) - 1) * thinnest, soft);
  }
  return d;
}

glm::vec3 Clay::Hit(glm::vec3 dir) const {
  dir = glm::normalize(dir);
  float t = FIRST_GUESS;
  // The steps sum to just under 2, so only surfaces less than 4 from the origin can be found.
  for (float step = 1; step > SEARCH_PRECISION; step /= 2) t += Distance(dir * t) < 0 ? step : -step;
  return dir * t;
}

glm::mat4 Clay::On(glm::vec3 dir, float size, float forward) const {
  glm::vec3 p = Hit(dir), n;
  for (int i = 0; i < 3; i++) {
    glm::vec3 e(0);
    e[i] = NORMAL_STEP;
    n[i] = Distance(p + e) - Distance(p - e);
  }
  n = glm::normalize(glm::normalize(n) + glm::vec3(0, 0, forward));
  // A normal along +x gives a yaw of 90 degrees and no pitch.
  return Place(p, {-glm::degrees(std::asin(n.y)), glm::degrees(std::atan2(n.x, n.z)), 0}, size);
}

}  // namespace engine
