/*
 * Eases or steps a value towards a target, for floats and vectors alike. The damped versions
 * advance position and velocity together, so the caller must pass the same velocity back each
 * frame; the short overloads take their time step from Time::Delta. MoveTowards keeps no velocity
 * and lands exactly on the target.
 */
#include "engine/motion/smooth_damp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {
namespace {
constexpr float MIN_SMOOTH_TIME = 1e-4f;

// How much of the gap is left after `x` = 2 dt / smoothTime: a cheap, stable stand-in for exp(-x).
float Decay(float x) { return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  if (!(dt > 0)) return current;
  // The floor also comes before maxChange for a reason: an infinite speed limit times zero would
  // be NaN.
  smoothTime = std::max(MIN_SMOOTH_TIME, smoothTime);
  float omega = 2 / smoothTime;
  float decay = Decay(omega * dt);
  float goal = target;
  float maxChange = maxSpeed * smoothTime;
  float change = std::clamp(current - target, -maxChange, maxChange);
  // The speed limit works by pulling the target nearer: from 0 to 10 with smoothTime 1 and
  // maxSpeed 4, this frame aims at 4. `goal` keeps the real target for the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  // From 0 to 10 at rest, with smoothTime 1 and dt .5, decay is about .368, so out is about 2.63
  // and velocity about 7.37.
  float out = target + (change + temp) * decay;
  if ((goal - current > 0) == (out > goal)) {  // went past: stop there
    out = goal;
    velocity = 0;
  }
  return out;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed) {
  if (!(dt > 0)) return current;
  smoothTime = std::max(MIN_SMOOTH_TIME, smoothTime);
  float omega = 2 / smoothTime;
  float decay = Decay(omega * dt);
  glm::vec3 goal = target;
  glm::vec3 change = current - target;
  float maxChange = maxSpeed * smoothTime;
  float length = glm::length(change);
  // Limits the length, not each axis, so the direction to the target is kept.
  if (length > maxChange) change *= maxChange / length;
  target = current - change;
  glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 out = target + (change + temp) * decay;
  if (glm::dot(goal - current, out - goal) > 0) {  // went past: stop there
    out = goal;
    velocity = glm::vec3(0);
  }
  return out;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, Time::Delta());
}
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, Time::Delta());
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  glm::vec3 gap = target - current;
  float distance = glm::length(gap);
  // The zero test matters when maxDelta is negative: without it the gap would be divided by zero.
  if (distance <= maxDelta || distance == 0) return target;
  return current + gap / distance * maxDelta;
}

}  // namespace engine
