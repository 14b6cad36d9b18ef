#pragma once
// A stepped engine with one object to tween, and a way to read where things stand.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace engine::testing {

inline constexpr float FRAME = 0.1f;
inline constexpr float CLOSE = 1e-3f;

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Test");
  Object& box = scene.Create("box");
  void Run(float seconds, float frame = FRAME) {
    int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; i++) engine.Frame(frame);
  }
  size_t Playing() { return TweenRunner::Current().Count(); }
};

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = CLOSE) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever sign the quaternion has.
inline void ExpectSameTurn(glm::quat a, glm::quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, CLOSE); }

}  // namespace engine::testing
