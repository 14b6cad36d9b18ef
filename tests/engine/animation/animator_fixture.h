#pragma once
// A character on a stage: one animator on a pose, frames at 60 Hz, and clips whose joints hold plain numbers
// so a pose says which clip it came from.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace engine::testing {

inline constexpr float FRAME = 1 / 60.f;

// A clip that holds the head at height `height` for its whole length.
inline std::shared_ptr<Clip> Holding(float height, float duration = 1, bool loop = true) {
  auto clip = std::make_shared<Clip>();
  clip->duration = duration;
  clip->loop = loop;
  clip->joints[Head].offset = Keys<glm::vec3>{{0, glm::vec3(0, height, 0)}};
  return clip;
}

// A clip that raises joint `joint` from 0 to 1 over its length.
inline std::shared_ptr<Clip> Raising(Joint joint, float duration = 1, bool loop = false) {
  auto clip = std::make_shared<Clip>();
  clip->duration = duration;
  clip->loop = loop;
  clip->joints[joint].offset = Keys<glm::vec3>{{0, glm::vec3(0)}, {duration, glm::vec3(0, 1, 0)}};
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Stage");
  Object& hero = scene.Create("Hero");
  Animator& animator = hero.Add<Animator>();
  Pose pose{};

  void Use(AnimatorController controller) {
    animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
    animator.Bind(pose);
  }
  void Run(float seconds) {
    for (int frames = static_cast<int>(std::lround(seconds / FRAME)); frames > 0; frames--) engine.Frame(FRAME);
  }
  float HeadHeight() const { return pose[Head].offset.y; }
  std::string_view StateName(int layer = 0) const { return animator.CurrentState(layer).name; }
};

}  // namespace engine::testing
