#pragma once
// Where a camera stands, where it looks and how wide it sees; what virtual cameras make and a brain mixes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline constexpr float DEFAULT_FIELD_OF_VIEW = 40;  // degrees, vertical

struct CameraState {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = DEFAULT_FIELD_OF_VIEW;
};

CameraState Mix(const CameraState& a, const CameraState& b, float t);

}  // namespace engine
