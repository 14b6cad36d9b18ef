#pragma once
// Springs that ease a value towards a target without overshooting it (critically damped), and steady steps.
// `velocity` is the caller's to keep between frames. A zero smoothing time is taken as a very short one;
// a zero frame time changes nothing.
#include <glm/glm.hpp>
#include <limits>

namespace engine {

inline constexpr float NO_SPEED_LIMIT = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = NO_SPEED_LIMIT);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = NO_SPEED_LIMIT);
// The frame's game time, for the usual call in an update.
float SmoothDamp(float current, float target, float& velocity, float smoothTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime);

float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

}  // namespace engine
