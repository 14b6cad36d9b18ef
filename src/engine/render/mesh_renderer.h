#pragma once
// Draws a shared model at its object's pose, with a material, posed by the animator.
#include <memory>

#include "engine/core/component.h"
#include "engine/mesh/model.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/roster.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Model> model, Material material = {})
      : model(std::move(model)), material(material) {}

  std::shared_ptr<const Model> model;
  Material material;
  bool castsShadows = true;
  bool outlined = false;  // a deep-coloured rim, for characters and carried goods
  bool visible = true;    // hidden without leaving the render world
  Pose pose{};            // written by the animator each frame; rest pose by default

  bool Posed() const;  // whether any joint is away from its rest
  Bounds WorldBounds() const { return WorldBounds(Posed()); }
  Bounds WorldBounds(bool posed) const;  // for a caller that has asked Posed() already this frame
  // Each joint's placement in model space, parents applied: what the vertices of that joint are moved by.
  std::array<glm::mat4, JOINT_COUNT> JointMatrices() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RosterPlace place_;
};

}  // namespace engine
