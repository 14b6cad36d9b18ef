#pragma once
// The player character as the rest of the game reaches it: its movement, its facing, its animator speed and the
// collider with which it enters zones, eggs and ponds.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/observable.h"

namespace tollmere {

class PlayerMover;
class PlayerMeshControl;

class Player : public engine::Component {
 public:
  static constexpr float SPEED_SMOOTH_TIME = 0.15f;

  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Collider> interactionCollider;
  engine::Ref<PlayerMeshControl> playerMeshControl;

  void Initialize() {}
  bool IsMoving() const;
  engine::Observable<> OnStartMoving() const;
  engine::Observable<> OnStopMoving() const;

  // Turns about the vertical axis only, to face the point.
  void LookAt(glm::vec3 worldPosition);
  void LookAt(const engine::Object& target);
  // Switching the collider off ends every zone it stands in: they hear it leave.
  void EnableInteraction();
  void DisableInteraction();

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<PlayerMover> playerMover_;
  int speedHash_ = 0;
  float speedAnimatingParameter_ = 0;
  float speedAnimatingParameterVelocity_ = 0;
};

}  // namespace tollmere
