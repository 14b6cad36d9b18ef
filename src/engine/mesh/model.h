#pragma once
// A model: one mesh of coloured vertices on up to nine rigid joints, drawn in one call.
// Models face +z and stand on y = 0.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace engine {

// Every joint hangs from Root. Mirroring a left joint gives its right.
enum Joint : uint8_t { Root, Head, Tail, WingL, WingR, ArmL, ArmR, LegL, LegR, JOINT_COUNT };

struct Vertex {
  glm::vec3 pos, normal;
  glm::vec4 colour;               // rgb, gloss (below zero: unlit)
  glm::vec4 stain{0, 0, 0, 1};    // a second colour, shown where w < 0
  float joint = 0, open = 1, rib = 0;  // joint index, baked openness (ambient occlusion), stripe ribs
};

struct Model {
  std::vector<Vertex> verts;
  std::vector<uint32_t> index;
  std::array<glm::vec3, JOINT_COUNT> pivot{};
  glm::vec3 boundsMin{0}, boundsMax{0};  // in model space, for culling
  mutable uint32_t gpuHandle = 0;        // set by the renderer on first draw
};

// One joint's pose, relative to its rest: turned about its pivot, moved and scaled.
struct JointPose {
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 offset{0};
  glm::vec3 scale{1};
};
using Pose = std::array<JointPose, JOINT_COUNT>;

}  // namespace engine
