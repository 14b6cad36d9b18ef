#pragma once
// Mixing poses: the arithmetic of cross-fades, blend spaces and layers.
#include "engine/animation/joint_mask.h"
#include "engine/mesh/model.h"

namespace engine {

JointPose Blend(const JointPose& a, const JointPose& b, float weight);
// `delta` is relative to the rest pose; at weight 1 it is applied whole on top of `base`.
JointPose Add(const JointPose& base, const JointPose& delta, float weight);

void BlendInto(Pose& into, const Pose& with, float weight, JointMask mask = {});
void AddInto(Pose& into, const Pose& delta, float weight, JointMask mask = {});

}  // namespace engine
