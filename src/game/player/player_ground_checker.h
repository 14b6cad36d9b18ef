#pragma once
// Keeps the character's visual (a child of the player object) on the ground below it: bumps of up to half a unit
// either way are followed smoothly, and with no ground below it sinks back to the body's own height.
#include "engine/core/component.h"

namespace tollmere {

class PlayerGroundChecker : public engine::Component {
 public:
  static constexpr float RAY_START_HEIGHT = 0.5f;
  static constexpr float RAY_LENGTH = 1;
  static constexpr float SMOOTH_TIME = 0.05f;

  void Awake() override;
  void Update() override;

 private:
  uint32_t layerMask_ = 0;
  float currentY_ = 0;
  float targetY_ = 0;
  float dampVelocity_ = 0;
};

}  // namespace tollmere
