/*
 * Chooses the live camera, blends towards it and poses the brain's object. Step keeps the blend's
 * state between frames, and output_ holds the last view so that a new blend can start from it.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_system.h"
#include "engine/camera/impulse_listener.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

// The first matching rule wins, so specific pairs belong before wildcards. With no previous camera
// only an empty `from` matches.
CameraBlend CameraBrain::BlendFor(const VirtualCamera* from, const VirtualCamera& to) const {
  for (auto& rule : blends) {
    bool fromMatches = rule.from.empty() || (from && from->GetObject().Name() == rule.from);
    bool toMatches = rule.to.empty() || to.GetObject().Name() == rule.to;
    if (fromMatches && toMatches) return rule.blend;
  }
  return defaultBlend;
}

void CameraBrain::Step(float dt, const std::vector<VirtualCamera*>& cameras) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras) {
    if (!c->ActiveAndEnabled()) continue;
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->EnabledOrder() > best->EnabledOrder()))
      best = c;
  }
  // When no camera is enabled the last live one stays, as long as it exists.
  if (best && best != live_.Get()) {
    VirtualCamera* previous = live_.Get();
    if (!shown_) {
      blending_ = false;  // the first camera is simply shown
    } else {
      blend_ = BlendFor(previous, *best);
      // From mid-blend, or from a camera that is gone, leave the view as it is now.
      from_ = blending_ ? nullptr : previous;
      fromState_ = output_;
      elapsed_ = 0;
      blending_ = !blend_.Instant();
    }
    live_ = best;
  }
  if (VirtualCamera* live = live_.Get()) {
    if (blending_) {
      elapsed_ += dt;
      // A camera still enabled keeps moving while it is blended away from; once disabled, its last
      // state is held.
      if (VirtualCamera* from = from_.Get(); from && from->ActiveAndEnabled()) fromState_ = from->State();
      output_ = Mix(fromState_, live->State(), blend_.Weight(elapsed_));
      // The weight has reached 1 by now, so switching to the live state next frame causes no jump.
      if (elapsed_ >= blend_.duration) blending_ = false;
    } else {
      output_ = live->State();
    }
    shown_ = true;
  }
  // Shake goes on the object and not into output_, so a blend never starts from a shaken view.
  glm::vec3 shake(0);
  if (auto* listener = GetObject().Get<ImpulseListener>(); listener && listener->ActiveAndEnabled())
    shake = listener->Displacement();
  GetObject().SetPosition(output_.position + shake);
  GetObject().SetRotation(output_.rotation);
}

void CameraBrain::OnEnable() { Engine::Current().Service<CameraSystem>().Add(*this); }
void CameraBrain::OnDisable() { Engine::Current().Service<CameraSystem>().Remove(*this); }

}  // namespace engine
