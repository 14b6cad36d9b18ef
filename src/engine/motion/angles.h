#pragma once
// Angle arithmetic in degrees, and turning towards things. Positive angles about up turn clockwise seen from above.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The shortest turn from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to);
// Blends between two angles the short way round; t is clamped to [0, 1].
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxDelta);
// The angle between two directions, 0 to 180; 0 when either is zero.
float Angle(glm::vec3 from, glm::vec3 to);
// The angle from one direction to another about an axis, -180 to 180; 0 when either is zero.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// The rotation whose forward is `forward` and whose up leans to `up`; none for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

}  // namespace engine
