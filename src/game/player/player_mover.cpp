#include "game/player/player_mover.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/object.h"
#include "engine/motion/angles.h"
#include "game/player/joystick.h"

namespace tollmere {

void PlayerMover::Awake() {
  if (!rigidbody) rigidbody = GetObject().Get<engine::Rigidbody>();
}

void PlayerMover::ReadStick() {
  if (inputRotateFactor != turnedBy_) {
    turnedBy_ = inputRotateFactor;
    cos_ = std::cos(glm::radians(inputRotateFactor));
    sin_ = std::sin(glm::radians(inputRotateFactor));
  }
  glm::vec2 d = Joystick::Direction();
  if (glm::dot(d, d) > DEAD_ZONE_SQUARED)
    moveDirection_ = {d.x * cos_ + d.y * sin_, 0, d.y * cos_ - d.x * sin_};
  else
    moveDirection_ = glm::vec3(0);
}

void PlayerMover::Update() { ReadStick(); }

void PlayerMover::FixedUpdate() {
  ReadStick();  // again here, so that a lock taken this frame stops the body at this very step
  engine::Rigidbody* body = rigidbody.Get();
  if (glm::dot(moveDirection_, moveDirection_) > DEAD_ZONE_SQUARED) {
    if (!isMoving_) OnStartMoving.OnNext();
    isMoving_ = true;
    float yaw = engine::SignedAngle({0, 0, 1}, moveDirection_, {0, 1, 0});
    glm::quat facing = engine::FromEuler({0, yaw, 0});
    if (body) {
      body->MoveRotation(facing);
      // The deflection never scales the speed; the fall keeps its own pace.
      glm::vec3 walk = facing * glm::vec3(0, 0, moveSpeed_);
      body->SetVelocity({walk.x, body->Velocity().y, walk.z});
    }
    return;
  }
  if (isMoving_) OnStopMoving.OnNext();
  isMoving_ = false;
  if (body) body->SetVelocity({0, body->Velocity().y, 0});
}

}  // namespace tollmere
