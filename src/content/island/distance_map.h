#pragma once
// The land's distance map, which the ground and water shaders read: per texel the distance to the beach's outer
// edge, to the nearest path, to the pond or a wake (all negative inside), and the contact shade under props.
#include <glm/glm.hpp>
#include <vector>

namespace content {

struct DistanceMap {
  int size = 0;              // texels along each side
  glm::vec2 origin{0};       // world x, z of the first texel's corner
  float span = 0;            // world units along each side
  std::vector<glm::vec4> texels;  // row by row from origin, +x then +z

  glm::vec2 TexelCentre(int x, int y) const { return origin + (glm::vec2(x, y) + .5f) * (span / size); }
  glm::vec4 At(glm::vec2 p) const;  // nearest texel, clamped to the edge
  // Presses a soft round shade into the map under a prop.
  void Shade(glm::vec2 centre, float radius);
};

}  // namespace content
