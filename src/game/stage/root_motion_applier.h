#pragma once
// Carries the player's root along with a scripted jump: while it is on the animator's object, each step's
// root motion moves `parent` instead, and the animator's own object stays where it is under it.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class RootMotionApplier : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> parent;

  void Set(engine::Animator& moved, engine::Object& carried);
  void OnDestroy() override;

 private:
  void Move();
  engine::Listeners<>::Id listening_ = 0;
};

}  // namespace tollmere
