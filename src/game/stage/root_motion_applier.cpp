#include "game/stage/root_motion_applier.h"

#include "engine/core/object.h"

namespace tollmere {

void RootMotionApplier::Set(engine::Animator& moved, engine::Object& carried) {
  if (animator && listening_) animator->RemoveMoveHandler(listening_);
  animator = moved;
  parent = carried;
  listening_ = moved.OnMove(*this, [this] { Move(); });
}

void RootMotionApplier::Move() {
  if (!animator || !parent) return;
  parent->SetPosition(parent->Position() + animator->DeltaPosition());
}

void RootMotionApplier::OnDestroy() {
  // The animator goes back to leaving its object where it is.
  if (animator && listening_) animator->RemoveMoveHandler(listening_);
  listening_ = 0;
}

}  // namespace tollmere
