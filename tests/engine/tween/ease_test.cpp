/*
 * Checks easing curves by evaluating them at chosen times and comparing the results with known
 * values. The parameterised suite turns integers into Ease values, so it covers the enum by its
 * count, while the plain tests pin formulas at single points and scan the curves that leave the 0
 * to 1 range. Name supplies both the failure messages and the names of the generated tests.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class EveryEase : public ::testing::TestWithParam<int> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
  Ease ease = static_cast<Ease>(GetParam());
  EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << Name(ease);
  EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f) << Name(ease);
  EXPECT_NEAR(Evaluate(ease, -2), 0, 1e-5f) << Name(ease) << " clamps before the start";
  EXPECT_NEAR(Evaluate(ease, 3), 1, 1e-5f) << Name(ease) << " clamps after the end";
}

TEST_P(EveryEase, InOutFormsPassHalfWayAtHalfTime) {
  Ease ease = static_cast<Ease>(GetParam());
  std::string name = Name(ease);
  // Linear is let in by value because its name lacks the prefix; for the remaining curves the body
  // does nothing and the test passes.
  if (name.starts_with("InOut") || ease == Ease::Linear) EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-5f) << name;
}

// The cast relies on the enum running from 0 without gaps up to EASE_COUNT. The names must be
// unique and made of characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::Range(0, EASE_COUNT),
                         [](const auto& info) { return std::string(Name(static_cast<Ease>(info.param))); });

struct Point {
  Ease ease;
  float t;
  float expected;
};

// Expected values come from the formulas: InExpo at 0.5 is 2^(10 * 0.5 - 10) = 1/32, and OutBounce
// first touches 1 at t = 1/2.75.
TEST(EaseTest, KnownPoints) {
  const Point points[] = {
      {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuart, 0.5f, 0.0625f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InExpo, 0.5f, 1 / 32.f}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, {Ease::OutBounce, 1 / 2.75f, 1},
  };
  for (const Point& p : points) EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-4f) << Name(p.ease);
}

TEST(EaseTest, BackAndElasticOvershootAndBounceStaysInside) {
  float highestBack = 0, lowestInBack = 0, highestElastic = 0, lowestBounce = 1, highestBounce = 0;
  // Sampling 101 points, both ends included, finds the extremes to within the 0.01 tolerance used
  // below.
  for (int i = 0; i <= 100; i++) {
    float t = i / 100.f;
    highestBack = std::max(highestBack, Evaluate(Ease::OutBack, t));
    lowestInBack = std::min(lowestInBack, Evaluate(Ease::InBack, t));
    highestElastic = std::max(highestElastic, Evaluate(Ease::OutElastic, t));
    lowestBounce = std::min(lowestBounce, Evaluate(Ease::OutBounce, t));
    highestBounce = std::max(highestBounce, Evaluate(Ease::OutBounce, t));
  }
  EXPECT_NEAR(highestBack, 1.1f, 0.01f);  // the usual ten per cent overshoot
  EXPECT_NEAR(lowestInBack, -0.1f, 0.01f);
  EXPECT_GT(highestElastic, 1.2f);
  EXPECT_GE(lowestBounce, 0);
  EXPECT_LE(highestBounce, 1 + 1e-5f);
}

}  // namespace
