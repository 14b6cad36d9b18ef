#include "stick.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

// The mover turns a stick (x, y) into (x cos + y sin, y cos - x sin) on the ground: these are the sticks that
// walk each way.
TEST(Stick, PushesTheWayTheMoverTurnsIntoTheWantedDirection) {
  struct Case {
    glm::vec2 ground;
    float rotate;
    glm::vec2 stick;
  };
  for (Case c : {Case{{0, 1}, 0, {0, 1}}, Case{{1, 0}, 0, {1, 0}}, Case{{1, 0}, 90, {0, 1}},
                 Case{{0, 1}, 90, {-1, 0}}, Case{{0, -3}, 180, {0, 1}}, Case{{1, 1}, 45, {0, 1}}}) {
    glm::vec2 s = StickFor(c.ground, c.rotate);
    EXPECT_NEAR(s.x, c.stick.x, 1e-5f) << c.ground.x << "," << c.ground.y << " at " << c.rotate;
    EXPECT_NEAR(s.y, c.stick.y, 1e-5f) << c.ground.x << "," << c.ground.y << " at " << c.rotate;
  }
}

TEST(Stick, NoWayIsNoPush) { EXPECT_EQ(StickFor({0, 0}, 30), glm::vec2(0)); }

}  // namespace
}  // namespace playtest
