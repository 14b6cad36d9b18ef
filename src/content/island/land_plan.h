#pragma once
// What an island's land is made from: a coastline, paths, clearings and ponds, in world units on the ground plane
// (x right, the vector's y is world z).
#include <glm/glm.hpp>
#include <vector>

#include "content/island/biomes.h"

namespace content {

struct LandPlan {
  struct Path {
    std::vector<glm::vec2> points;
    float width = 2.1f;
  };
  struct Clearing {  // a paved work place: a rounded box
    glm::vec2 centre, half;
    float round = 1.6f;
  };
  struct Pool {  // a pond is a few melted circles
    glm::vec2 centre;
    float radius;
  };

  std::vector<glm::vec2> coast;  // the cliff top, a closed outline, smoothed through these points
  std::vector<Path> paths;
  std::vector<Clearing> clearings;
  std::vector<Pool> pond;
  std::vector<Pool> wakes;  // foam rings at sea (round the ship)
  LandColours colours;  // the biome's
  float beachWidth = 2.1f;
  float cliffHeight = 1.25f;  // the sea lies this far below the grass
  float texel = .25f;         // map units per texel
  float margin = 8;           // sea kept in the map round the coast
};

}  // namespace content
