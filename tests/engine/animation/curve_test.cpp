/*
 * Checks how keys are read between, before and after their times, and how a clip uses them to
 * write a pose. A clip first turns running time into its own time with LocalTime, wrapping or
 * stopping at the end, and Sample then reads the curves there. RootDelta instead takes a span of
 * running time and adds up the root's movement over it.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip.h"
#include "engine/animation/keys.h"

using namespace engine;

namespace {

struct CurveCase {
  const char* what;
  Interpolation interpolation;
  float at;
  float expected;
};

class CurveSampling : public ::testing::TestWithParam<CurveCase> {};

// The keys rise from 0 to 10 in the first second and stay at 10 in the next, all with the
// interpolation of the case.
TEST_P(CurveSampling, FollowsItsKeys) {
  const CurveCase& c = GetParam();
  Keys<float> keys{{0, 0, c.interpolation}, {1, 10, c.interpolation}, {2, 10, c.interpolation}};
  EXPECT_NEAR(keys.Sample(c.at), c.expected, 1e-4f) << c.what;
}

// In the last case the middle key's slope is (10 - 0) / 2 = 5 and the last key's is 0. Halfway
// between two equal values the curve lies (5 - 0) / 8 = 0.625 above them, hence 10.625.
INSTANTIATE_TEST_SUITE_P(
    Keys, CurveSampling,
    ::testing::Values(CurveCase{"holds the first value before it", Interpolation::Linear, -1, 0},
                      CurveCase{"holds the last value after it", Interpolation::Linear, 5, 10},
                      CurveCase{"linear halfway", Interpolation::Linear, 0.5f, 5},
                      CurveCase{"linear quarter", Interpolation::Linear, 0.25f, 2.5f},
                      CurveCase{"smooth passes through a key", Interpolation::Smooth, 1, 10},
                      // Tangent 5 at the middle key overshoots a little before settling: no kink at the key.
                      CurveCase{"smooth between flat keys after a rise", Interpolation::Smooth, 1.5f, 10.625f}));

TEST(Curve, SmoothRotationEasesInAndOut) {
  glm::quat a(1, 0, 0, 0), b = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  // Only the first key is marked smooth, so the stretch between two keys follows the mode of the
  // key it starts from.
  Keys<glm::quat> smooth{{0, a, Interpolation::Smooth}, {1, b}};
  Keys<glm::quat> linear{{0, a}, {1, b}};
  auto angle = [](glm::quat q) { return glm::degrees(glm::angle(q)); };
  EXPECT_NEAR(angle(smooth.Sample(0.5f)), 45, 1e-3);
  EXPECT_NEAR(angle(linear.Sample(0.1f)), 9, 1e-3);
  // Linear turning reaches 9 degrees after a tenth of the way; easing in must lag behind that,
  // though both meet at 45 halfway.
  EXPECT_LT(angle(smooth.Sample(0.1f)), 9);
}

TEST(ClipSampling, ProceduralClipWritesThePoseAtATime) {
  auto breathe = Clip::FromFunction(2, true, [](float t, Pose& p) { p[Root].scale = glm::vec3(1 + t); });
  Pose pose;
  breathe->Sample(breathe->LocalTime(2.5), pose);
  EXPECT_FLOAT_EQ(pose[Root].scale.x, 1.5f);  // looped back to half a second in
}

// A time of 3 on a clip of 1 s that does not loop is read at 1, where the tail stands at its last
// key.
TEST(ClipSampling, HeldClipStopsAtItsEnd) {
  Clip once{.duration = 1, .loop = false};
  once.joints[Tail].offset = Keys<glm::vec3>{{0, glm::vec3(0)}, {1, glm::vec3(4, 0, 0)}};
  Pose pose;
  once.Sample(once.LocalTime(3), pose);
  EXPECT_FLOAT_EQ(pose[Tail].offset.x, 4);
  EXPECT_EQ(pose[Head].offset, glm::vec3(0));  // joints without curves rest
}

TEST(ClipSampling, RootDeltaAcrossALoopTurnsWithTheYaw) {
  // Walk one unit forward while turning 90 degrees each loop.
  Clip walk{.duration = 1, .loop = true};
  walk.root.position = Keys<glm::vec3>{{0, glm::vec3(0)}, {1, glm::vec3(0, 0, 1)}};
  walk.root.yaw = Keys<float>{{0, 0}, {1, 90}};
  // The yaw of each pass has to turn the movement of the next. Adding the two passes without it
  // would give z = 2 and x = 0.
  RootMove two = walk.RootDelta(0, 2);
  EXPECT_NEAR(two.yaw, 180, 1e-3);
  // The second unit is walked after a quarter turn clockwise: along +x.
  EXPECT_NEAR(two.position.x, 1, 1e-3);
  EXPECT_NEAR(two.position.z, 1, 1e-3);
}

}  // namespace
