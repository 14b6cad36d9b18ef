/*
 * Turns changes of the enabled flag into OnEnable and OnDisable calls, and leaves destruction to
 * the scene's queue.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  bool live = enabled && object_->ActiveInHierarchy() && !destroying_;
  if (live && !live_) {
    // Set before the hook runs, so that a SetEnabled(false) inside OnEnable sees a live component
    // and gets its OnDisable.
    live_ = true;
    object_->scene_->WentLive(*this);
    OnEnable();
  } else if (!live && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Component::ActiveAndEnabled() const { return live_; }

void Component::Destroy() {
  if (destroying_) return;
  object_->scene_->QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return engine::StartRoutine(*this, std::move(routine)); }

}  // namespace engine
