/*
 * Works out turns in degrees, for plain angles, directions and quaternions. The plain-angle
 * functions go through DeltaAngle for the short way round, and the vector ones rest on Angle,
 * which guards against zero lengths.
 */
#include "engine/motion/angles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float TINY = 1e-6f;  // shorter than this, a vector has no direction
constexpr float FULL_TURN = 360;
constexpr float HALF_TURN = 180;
}  // namespace

float DeltaAngle(float from, float to) {
  // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 to 10
  // gives -340, then 20.
  float d = std::fmod(to - from, FULL_TURN);
  if (d > HALF_TURN) d -= FULL_TURN;
  if (d <= -HALF_TURN) d += FULL_TURN;
  return d;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * std::clamp(t, 0.f, 1.f); }

float MoveTowardsAngle(float from, float to, float maxDelta) {
  float d = DeltaAngle(from, to);
  // Adding d rather than returning `to` keeps the result continuous with `from`: 350 towards 10
  // ends at 370.
  if (std::abs(d) <= maxDelta) return from + d;
  return from + std::copysign(maxDelta, d);
}

float Angle(glm::vec3 from, glm::vec3 to) {
  float lengths = glm::length(from) * glm::length(to);
  if (lengths < TINY) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
  float angle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the abs; the min keeps rounding
  // from pushing acos out of its domain.
  float cosine = std::min(1.f, std::abs(glm::dot(from, to)));
  float angle = glm::degrees(2 * std::acos(cosine));
  if (angle <= std::max(0.f, maxDegrees) || angle < TINY) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  if (glm::length(forward) < TINY) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < TINY) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
  if (glm::length(r) < TINY) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

}  // namespace engine
