#include "engine/mesh/knot.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float THINNEST = .002f;  // a curve never pinches to nothing
}

// A Catmull-Rom curve; the ends are extended straight so the first and last knots are reached.
Knot Along(const std::vector<Knot>& path, float t) {
  int last = int(path.size()) - 1, i = std::clamp(int(t * last), 0, last - 1);
  auto get = [&](int j) { return glm::vec4(path[j].p, path[j].r); };
  glm::vec4 b = get(i), c = get(i + 1), a = i ? get(i - 1) : 2.f * b - c, d = i + 2 <= last ? get(i + 2) : 2.f * c - b;
  float f = t * last - i;
  glm::vec4 v = b + .5f * f * (c - a + f * (2.f * a - 5.f * b + 4.f * c - d + f * (3.f * (b - c) + d - a)));
  return {glm::vec3(v), std::max(v.w, THINNEST)};
}

}  // namespace engine
