#pragma once
// A virtual camera: one way of looking at the scene (follow a target from an offset, look at a target, a field
// of view). The brain shows the enabled one of highest priority and blends when that changes.
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

enum class OffsetSpace : uint8_t {
  World,      // the offset keeps its world direction
  TargetYaw,  // the offset turns with the target about the vertical
};

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float fieldOfView = DEFAULT_FIELD_OF_VIEW;

  // Without a follow target the camera stays where its object is; without a look-at it keeps its rotation.
  Ref<Object> follow;
  glm::vec3 followOffset{0, 6, -8};
  OffsetSpace offsetSpace = OffsetSpace::World;
  glm::vec3 damping{0.3f};  // seconds to close most of the gap, per axis; 0 keeps up at once
  // A target group followed is kept whole in view: the offset grows until its sphere fits the field of view.
  float framePadding = 1.1f;

  Ref<Object> lookAt;
  glm::vec3 lookAtOffset{0};
  float lookDamping = 0;

  const CameraState& State() const { return state_; }
  uint64_t EnabledOrder() const { return order_; }
  // Computes this frame's state and puts the camera's object there; the camera system calls it.
  void Evaluate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraState state_;
  uint64_t order_ = 0;
  bool snap_ = true;  // the first frame after enabling has nothing to damp from
};

}  // namespace engine
