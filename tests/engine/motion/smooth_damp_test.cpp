/*
 * Runs the damping functions frame by frame and checks that a value arrives in time, does not pass
 * its goal and stays finite. The caller keeps the velocity between calls, so each moving value has
 * its own. Separate tests cover a zero frame time, the speed limit and the constant steps of
 * MoveTowards.
 */
#include "engine/motion/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float FRAME = 1 / 60.f;

struct DampCase {
  float smoothTime;
  float frame;
  float settleWithin;  // seconds to come within 1% of the way
};

class SmoothDampTest : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTest, ConvergesWithoutOvershootingOrExploding) {
  const DampCase c = GetParam();
  float x = 0, v = 0;
  glm::vec3 p(0), pv(0);
  const glm::vec3 goal(10, -10, 5);
  float settledAt = -1;
  const float runFor = 10 * c.smoothTime + 5;  // long enough for any spring to settle
  for (float t = 0; t < runFor; t += c.frame) {
    x = SmoothDamp(x, 100, v, c.smoothTime, c.frame);
    p = SmoothDamp(p, goal, pv, c.smoothTime, c.frame);
    ASSERT_TRUE(std::isfinite(x) && std::isfinite(v)) << "at " << t;
    ASSERT_LE(x, 100 + 1e-3f) << "overshot at " << t;
    // The offset from the goal, measured along the goal's own direction: it starts at -225, rises
    // to 0 on arrival and turns positive beyond it.
    ASSERT_LE(glm::dot(p - goal, goal), 1e-3f) << "overshot at " << t;
    // t is the time at the start of the step, so a value that arrives in the first step settles at
    // 0.
    if (settledAt < 0 && x >= 99) settledAt = t;
  }
  EXPECT_GE(settledAt, 0);
  EXPECT_LE(settledAt, c.settleWithin);
  EXPECT_NEAR(x, 100, 1e-3f);
  EXPECT_NEAR(glm::distance(p, goal), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, SmoothDampTest,
                         ::testing::Values(DampCase{0.3f, FRAME, 1.2f},   // a camera's usual lag
                                           DampCase{1.0f, FRAME, 3.5f},   // slow
                                           DampCase{0.0f, FRAME, FRAME},  // no smoothing: there at once
                                           DampCase{0.01f, 0.1f, 0.1f},   // a long frame against a short time
                                           DampCase{2.0f, 0.1f, 7.0f}));

TEST(SmoothDampGuards, ZeroFrameTimeChangesNothing) {
  float v = 3;
  EXPECT_EQ(SmoothDamp(5.f, 10.f, v, 0.3f, 0.f), 5);
  EXPECT_EQ(v, 3);
  glm::vec3 pv(1);
  EXPECT_EQ(SmoothDamp(glm::vec3(1), glm::vec3(2), pv, 0.f, 0.f), glm::vec3(1));
  EXPECT_EQ(pv, glm::vec3(1));
}

TEST(SmoothDampGuards, MaxSpeedHoldsTheValueBack) {
  float x = 0, v = 0;
  // 60 frames make one second, so a limit of 10 a second allows about 10 units; the floor of 8
  // leaves room for speeding up.
  for (int i = 0; i < 60; i++) x = SmoothDamp(x, 1000, v, 0.1f, FRAME, 10);
  EXPECT_LE(x, 10.5f);
  EXPECT_GT(x, 8);
}

TEST(MoveTowardsTest, StepsAndStopsAtTheTarget) {
  EXPECT_EQ(MoveTowards(0.f, 10.f, 3), 3);
  EXPECT_EQ(MoveTowards(9.f, 10.f, 3), 10);
  EXPECT_EQ(MoveTowards(0.f, -10.f, 3), -3);
  EXPECT_EQ(MoveTowards(glm::vec3(0), glm::vec3(0, 0, 10), 4), glm::vec3(0, 0, 4));
  // Equal points give no direction to step in; dividing by their distance would give NaN, which
  // fails this comparison.
  EXPECT_EQ(MoveTowards(glm::vec3(1), glm::vec3(1), 4), glm::vec3(1));
}

}  // namespace
