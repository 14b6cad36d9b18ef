#pragma once
// A moving thing's look: its mesh, outlined as every character is, and the animator that poses it from its clips,
// both on one object.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace content {

struct AnimatedLook {
  engine::MeshRenderer& look;
  engine::Animator& animator;
};

inline AnimatedLook AddAnimatedLook(engine::Object& o, std::shared_ptr<const engine::Model> model,
                                     std::shared_ptr<const engine::AnimatorController> moves, engine::Material material = {}) {
  auto& look = o.Add<engine::MeshRenderer>(std::move(model), material);
  look.outlined = true;
  auto& animator = o.Add<engine::Animator>();
  animator.SetController(std::move(moves));
  animator.Bind(look.pose);
  return {look, animator};
}

}  // namespace content
