#pragma once
// Walks the character where the stick points: beyond the dead zone it turns the body to the stick's direction
// and moves it at full walking speed, in every physics step.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class PlayerMover : public engine::Component {
 public:
  static constexpr float DEAD_ZONE_SQUARED = 0.01f;  // a stick shorter than 0.1 stands still

  engine::Subject<> OnStopMoving;
  engine::Subject<> OnStartMoving;

  // Turns the stick about the vertical axis before it becomes a walking direction, so that "up" on the screen
  // can follow a camera that does not look straight along +z.
  float inputRotateFactor = 0;
  engine::Ref<engine::Rigidbody> rigidbody;

  bool IsMoving() const { return isMoving_; }
  float MoveSpeed() const { return moveSpeed_; }
  void SetMoveSpeed(float speed) { moveSpeed_ = speed; }
  glm::vec3 MoveDirection() const { return moveDirection_; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ReadStick();

  bool isMoving_ = false;
  float moveSpeed_ = 0;
  glm::vec3 moveDirection_{0};
  float cos_ = 1, sin_ = 0, turnedBy_ = 0;
};

}  // namespace tollmere
