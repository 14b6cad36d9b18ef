#pragma once
// The island's ground plan as a grid of distances, read by the grass and sea surfaces.
// Each texel: distance to the beach (negative inland), to the nearest path, to the pond, and contact shade.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct GroundMap {
  int size = 0;            // texels along each side
  float span = 64;         // world units along each side
  glm::vec2 centre{0};     // world x, z at the middle of the map
  std::vector<glm::vec4> texels;  // size * size, rows of increasing z
  uint64_t version = 1;    // bump after editing texels so the renderer uploads them again
};

}  // namespace engine
