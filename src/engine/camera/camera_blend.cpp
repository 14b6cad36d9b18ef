/*
 * Shapes a blend's progress over time and mixes two camera states by the resulting weight.
 */
#include "engine/camera/camera_blend.h"

#include <algorithm>

#include "engine/camera/camera_state.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
  // Also keeps a zero duration out of the division below.
  if (Instant()) return 1;
  float t = std::clamp(elapsed / duration, 0.f, 1.f);
  switch (style) {
    case BlendStyle::Linear: return t;
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return t * (2 - t);
    case BlendStyle::Cut: break;
  }
  return 1;
}

CameraState Mix(const CameraState& a, const CameraState& b, float t) {
  // A quaternion and its negative are the same rotation; matching signs makes the turn take the
  // shorter way.
  glm::quat to = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
  return {glm::mix(a.position, b.position, t), glm::normalize(glm::slerp(a.rotation, to, t)),
          a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

}  // namespace engine
