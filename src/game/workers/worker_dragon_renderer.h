#pragma once
// The worker's model: its animator, the callback that the fire clip's event reaches, and the point shots leave.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class WorkerDragonAnimationCallback : public engine::Component {
 public:
  static constexpr const char* FIRE_EVENT = "FireProjectile";  // the event placed in the fire clip

  void FireProjectile() { onFireProjectile_.OnNext(); }
  engine::Observable<> OnFireProjectile() const { return onFireProjectile_; }

 private:
  engine::Subject<> onFireProjectile_;
};

class WorkerDragonRenderer : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Animator> animator;
  engine::Ref<WorkerDragonAnimationCallback> animationCallback;
  engine::Ref<engine::Object> firingPoint;
};

}  // namespace tollmere
