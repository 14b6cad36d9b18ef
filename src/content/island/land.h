#pragma once
// The land of an island from its plan: the grass top, the cliff, the sea, and the distance map.
#include "content/island/distance_map.h"
#include "content/island/land_plan.h"
#include "engine/mesh/model.h"

namespace content {

// Distances on the ground plane, negative inside; props are scattered with these.
class LandShape {
 public:
  explicit LandShape(const LandPlan& plan);
  float Cliff(glm::vec2 p) const;  // the grass top's edge
  float Beach(glm::vec2 p) const;  // the sand's outer edge
  // Beach at every texel centre of the map, row by row: the same values, found without measuring every texel
  // against the whole coast.
  std::vector<float> Beaches(const DistanceMap& map) const;
  float Path(glm::vec2 p) const;
  float Water(glm::vec2 p) const;  // pond or wake
  const std::vector<glm::vec2>& Outline() const { return outline_; }  // the smoothed coast, anticlockwise seen from above
  const LandPlan& Plan() const { return plan_; }

 private:
  float Signed(glm::vec2 p, float coast, bool in) const;  // Cliff from the distance to the coast
  float BeachFrom(glm::vec2 p, float cliff) const;

  LandPlan plan_;
  std::vector<glm::vec2> outline_;
};

struct Land {
  engine::Model top, sides, sea;
  DistanceMap map;
};

Land BuildLand(const LandPlan& plan);

}  // namespace content
