/*
 * Mixes poses joint by joint: Blend moves from one pose towards another, Add lays a delta on top,
 * and the Into forms leave joints outside the mask untouched.
 */
#include "engine/animation/pose_blend.h"

namespace engine {

namespace {
// A quaternion and its negative are the same turn; flipping b on a negative dot takes the shorter
// way round.
glm::quat Slerp(glm::quat a, glm::quat b, float w) { return glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, w); }
}  // namespace

JointPose Blend(const JointPose& a, const JointPose& b, float w) {
  if (w <= 0) return a;
  if (w >= 1) return b;
  return {Slerp(a.rotation, b.rotation, w), glm::mix(a.offset, b.offset, w), glm::mix(a.scale, b.scale, w)};
}

JointPose Add(const JointPose& base, const JointPose& delta, float w) {
  if (w <= 0) return base;
  // Only the turn stops at weight 1: at 1.5 the offset still counts one and a half times.
  glm::quat turn = Slerp(glm::quat(1, 0, 0, 0), delta.rotation, std::min(w, 1.f));
  return {glm::normalize(turn * base.rotation), base.offset + delta.offset * w,
          base.scale * glm::mix(glm::vec3(1), delta.scale, w)};
}

void BlendInto(Pose& into, const Pose& with, float weight, JointMask mask) {
  for (int j = 0; j < JOINT_COUNT; j++)
    if (mask.Has(j)) into[j] = Blend(into[j], with[j], weight);
}

void AddInto(Pose& into, const Pose& delta, float weight, JointMask mask) {
  for (int j = 0; j < JOINT_COUNT; j++)
    if (mask.Has(j)) into[j] = Add(into[j], delta[j], weight);
}

}  // namespace engine
