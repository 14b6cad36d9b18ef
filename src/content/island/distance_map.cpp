/*
 * Converts world x, z into texel indices to read the map and to darken it.
 */
#include "content/island/distance_map.h"

#include <algorithm>

namespace content {

namespace {
constexpr float SHADE_DEPTH = .8f, SHADE_CORE = .3f;  // darkest in the middle third
}

glm::vec4 DistanceMap::At(glm::vec2 p) const {
  glm::ivec2 t = glm::clamp(glm::ivec2(glm::floor((p - origin) / span * float(size))), 0, size - 1);
  return texels[t.y * size + t.x];
}

void DistanceMap::Shade(glm::vec2 centre, float radius) {
  float perTexel = size / span;
  // Texel centres lie half a step in, so the .5 lets c be compared with whole x and y.
  glm::vec2 c = (centre - origin) * perTexel - .5f;
  float r = radius * perTexel;
  for (int y = std::max(0, int(c.y - r)); y <= std::min(size - 1, int(c.y + r) + 1); y++)
    for (int x = std::max(0, int(c.x - r)); x <= std::min(size - 1, int(c.x + r) + 1); x++) {
      float& shade = texels[y * size + x].w;
      // Taking the larger value keeps overlapping shades from adding up beyond .8.
      shade = std::max(shade, SHADE_DEPTH * glm::smoothstep(1.f, SHADE_CORE, glm::distance(glm::vec2(x, y), c) / r));
    }
}

}  // namespace content
