/*
 * Checks the angle helpers against results worked out by hand. Plain angles are in degrees, and
 * many cases sit at a wrap or on a zero vector, where a slip would show.
 */
#include "engine/motion/angles.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AnglesTest, DeltaAngleTakesTheShortWay) {
  struct Case {
    float from, to, expected;
  };
  // 0 to 540 is a turn and a half, which leaves 180; a half turn comes back as +180, not -180.
  for (Case c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{0, 540, 180},
                 Case{-720, 45, 45}, Case{90, 90, 0}})
    EXPECT_FLOAT_EQ(DeltaAngle(c.from, c.to), c.expected) << c.from << " to " << c.to;
}

TEST(AnglesTest, LerpAndMoveTowardsAngleWrap) {
  // The result is not wrapped below 360: half of the 20 degree short way from 350 gives 360, not
  // 0. In the next line a factor of 2 is clamped to 1.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(LerpAngle(0, 90, 2), 90);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 50), 370);
}

TEST(AnglesTest, SignedAngleIsClockwiseSeenFromAbove) {
  const glm::vec3 up(0, 1, 0), forward(0, 0, 1), right(1, 0, 0);
  EXPECT_FLOAT_EQ(SignedAngle(forward, right, up), 90);
  EXPECT_FLOAT_EQ(SignedAngle(forward, -right, up), -90);
  EXPECT_NEAR(SignedAngle(forward, glm::vec3(1, 0, -1), up), 135, 1e-4f);
  EXPECT_FLOAT_EQ(SignedAngle(glm::vec3(0), right, up), 0);
  EXPECT_FLOAT_EQ(SignedAngle(forward, glm::vec3(0), up), 0);
  EXPECT_FLOAT_EQ(Angle(forward, -forward), 180);
}

TEST(AnglesTest, RotateTowardsStepsByAtMostTheLimit) {
  glm::quat from(1, 0, 0, 0), to = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  glm::quat step = RotateTowards(from, to, 30);
  EXPECT_NEAR(glm::degrees(glm::angle(step)), 30, 1e-3f);
  // q and -q are the same rotation, so the dot product may be 1 or -1. The limit of 120 exceeds
  // the 90 to go, and the step ends on the target.
  EXPECT_NEAR(std::abs(glm::dot(RotateTowards(from, to, 120), to)), 1, 1e-6f);
}

TEST(AnglesTest, LookRotationFacesTheDirection) {
  for (glm::vec3 d : {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(1, 1, 1), glm::vec3(0, 1, 0)}) {
    glm::vec3 f = LookRotation(d) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(f, glm::normalize(d)), 0, 1e-5f);
  }
  EXPECT_EQ(LookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0));
}

}  // namespace
