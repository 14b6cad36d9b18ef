/*
 * Checks the rules for the render size at a given scale and the settings that each quality level
 * selects, both from tables that include out-of-range input.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

namespace {

using engine::RenderSettings;

TEST(RenderScale, SizesRoundAndStayWithinLimits) {
  struct Case {
    glm::ivec2 screen;
    float scale;
    glm::ivec2 expected;
  };
  // 333 * 0.5 = 166.5 becomes 167. A scale of 0.01 is raised to 0.25, giving 135 by 240, and a 1
  // by 1 screen stays at one pixel although a quarter would round to 0.
  const Case CASES[] = {
      {{540, 960}, 1, {540, 960}},   {{540, 960}, .8f, {432, 768}},  {{540, 960}, .6f, {324, 576}},
      {{1080, 1920}, .8f, {864, 1536}}, {{333, 555}, .5f, {167, 278}},  // halves round to nearest
      {{540, 960}, .01f, {135, 240}},                                   // no lower than a quarter
      {{540, 960}, 9, {1080, 1920}},                                    // no higher than double
      {{1, 1}, .25f, {1, 1}},                                           // never empty
  };
  for (auto& c : CASES)
    EXPECT_EQ(engine::ScaledSize(c.screen, c.scale), c.expected) << c.screen.x << "x" << c.screen.y << " at " << c.scale;
}

TEST(RenderQuality, EachLevelDropsSamplesThenShadows) {
  struct Case {
    int level, quality, msaa;
    bool shadows;
  };
  // Levels outside 0 to 2 are pulled to the nearest end, so 7 acts as 2 and -1 as 0.
  const Case CASES[] = {{0, 0, 4, true}, {1, 1, 0, true}, {2, 2, 0, false}, {7, 2, 0, false}, {-1, 0, 4, true}};
  for (auto& c : CASES) {
    RenderSettings s;
    s.SetQuality(c.level);
    EXPECT_EQ(s.quality, c.quality) << c.level;
    EXPECT_EQ(s.msaa, c.msaa) << c.level;
    EXPECT_EQ(s.shadows, c.shadows) << c.level;
  }
}

}  // namespace
