#include "content/island/land.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content {
namespace {

// A coast with a deep bay and a thin neck, so that a texel's nearest stretch of coast is often far along the
// outline from its neighbour's.
std::vector<glm::vec2> BentCoast() {
  return {{-12, -8}, {10, -9}, {12, 0}, {2, 1}, {1.5f, 3}, {11, 4}, {9, 10}, {-3, 11}, {-11, 6}, {-4, 0}};
}

// A round coast of many points: most of its stretches are far from any one block.
std::vector<glm::vec2> RoundCoast() {
  std::vector<glm::vec2> coast;
  for (int i = 0; i < 40; i++) {
    float a = float(i) / 40 * 6.2831853f;
    coast.push_back({18 * std::cos(a), 14 * std::sin(a) + 2 * std::sin(3 * a)});
  }
  return coast;
}

TEST(LandTest, BeachesAtTexelsAreTheBeachOfEachTexelCentre) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> coast;
    float texel, margin;
  };
  // The texels are chosen so that the map's side is not a whole number of blocks.
  const Case cases[] = {
      {"bent", BentCoast(), .25f, 8},
      {"bent, coarse", BentCoast(), 1.1f, 3},
      {"round", RoundCoast(), .37f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LandPlan plan;
    plan.coast = c.coast;
    plan.texel = c.texel;
    plan.margin = c.margin;
    Land land = BuildLand(plan);
    const DistanceMap& map = land.map;
    ASSERT_GT(map.size, 0);
    ASSERT_EQ(map.texels.size(), size_t(map.size) * map.size);
    LandShape shape(plan);
    int inside = 0, wrong = 0;
    for (int y = 0; y < map.size; y++)
      for (int x = 0; x < map.size; x++) {
        float expected = shape.Beach(map.TexelCentre(x, y));
        float got = map.texels[size_t(y) * map.size + x].x;
        if (got != expected && wrong++ < 5) ADD_FAILURE() << "texel " << x << ", " << y << ": " << got << " not " << expected;
        inside += expected < 0;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, 0);  // the land is in the map
  }
}

}  // namespace
}  // namespace content
