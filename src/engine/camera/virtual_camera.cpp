/*
 * Works out a camera pose from the follow and look-at targets, easing from the state the previous
 * call left, and writes it to the camera's own object. OnEnable takes a new order number and sets
 * the snap flag, so the first Evaluate jumps to its goal and later ones are damped.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_system.h"
#include "engine/camera/target_group.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

namespace {
const glm::vec3 UP{0, 1, 0};
constexpr float MIN_DISTANCE_SQ = 1e-10f;

// The share of a gap closed in `dt` by exponential damping over `seconds`.
float Closing(float dt, float seconds) { return seconds > 0 ? 1 - std::exp(-dt / seconds) : 1; }

glm::quat Yaw(const Object& o) {
  glm::vec3 f = o.Forward();
  f.y = 0;
  // A target facing straight up or down has no heading: use the identity rather than normalize a
  // zero vector.
  if (glm::dot(f, f) < MIN_DISTANCE_SQ) return glm::quat(1, 0, 0, 0);
  return glm::quatLookAtLH(glm::normalize(f), UP);
}
}  // namespace

void VirtualCamera::Evaluate(float dt) {
  Object& self = GetObject();
  CameraState want{self.Position(), self.Rotation(), fieldOfView};
  if (Object* target = follow.Get()) {
    glm::vec3 offset = offsetSpace == OffsetSpace::TargetYaw ? Yaw(*target) * followOffset : followOffset;
    if (auto* group = target->Get<TargetGroup>(); group && glm::dot(offset, offset) > MIN_DISTANCE_SQ) {
      float half = glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2;
      // A sphere of radius r touches a cone of half angle h at distance r / sin(h). Radius 2,
      // padding 1.1 and a 60 degree view need 2.2 / 0.5 = 4.4. A longer offset is kept as it is.
      float needed = group->Radius() * framePadding / std::sin(half);
      offset = glm::normalize(offset) * std::max(glm::length(offset), needed);
    }
    glm::vec3 goal = target->Position() + offset;
    if (snap_) {
      want.position = goal;
    } else {
      glm::vec3 k{Closing(dt, damping.x), Closing(dt, damping.y), Closing(dt, damping.z)};
      // Damping 0.3 with dt 0.1 closes 1 - exp(-1/3), about 28% of the gap. The exponential makes
      // two half steps equal one whole step.
      want.position = state_.position + (goal - state_.position) * k;
    }
  }
  if (Object* target = lookAt.Get()) {
    // Aims from the position just computed, so the target stays centred even while the follow
    // lags.
    glm::vec3 dir = target->Position() + lookAtOffset - want.position;
    if (glm::dot(dir, dir) > MIN_DISTANCE_SQ) {
      dir = glm::normalize(dir);
      // Straight up or down has no heading of its own: keep world forward as the top of the picture.
      glm::vec3 up = std::abs(dir.y) > 0.9999f ? glm::vec3(0, 0, 1) : UP;
      glm::quat goal = glm::quatLookAtLH(dir, up);
      want.rotation = snap_ ? goal : glm::slerp(state_.rotation, goal, Closing(dt, lookDamping));
    } else {
      want.rotation = state_.rotation;
    }
  }
  state_ = want;
  snap_ = false;
  self.SetPosition(state_.position);
  self.SetRotation(state_.rotation);
}

void VirtualCamera::OnEnable() {
  auto& system = Engine::Current().Service<CameraSystem>();
  order_ = system.NextOrder();
  snap_ = true;
  system.Add(*this);
}

void VirtualCamera::OnDisable() { Engine::Current().Service<CameraSystem>().Remove(*this); }

}  // namespace engine
