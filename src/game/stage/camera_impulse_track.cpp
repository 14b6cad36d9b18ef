/*
 * Turns the clip weights of each timeline step into impulses on the bound object, keeping one
 * latch per clip between calls. The track's factory builds a new mixer each time it is called, so
 * latches and count start afresh with it.
 */
#include "game/stage/camera_impulse_track.h"

#include "engine/camera/impulse_source.h"
#include "engine/core/object.h"

namespace tollmere {

void CameraImpulseMixerBehaviour::Process(engine::Object* bound, std::span<const float> weights) {
  auto* source = bound ? bound->Get<engine::ImpulseSource>() : nullptr;
  if (!source || !source->ActiveAndEnabled()) return;
  if (fired_.size() < weights.size()) fired_.resize(weights.size(), false);
  for (size_t i = 0; i < weights.size(); i++) {
    // Weights of 0.4, 1, 1, 0.7, 1 in successive calls give two impulses, at the first and last 1.
    if (weights[i] >= 1 && !fired_[i]) {
      fired_[i] = true;
      impulses_++;
      source->Generate();
    } else if (weights[i] < 1) {
      fired_[i] = false;
    }
  }
}

engine::CustomTrack CameraImpulseTrack(std::string binding, std::vector<engine::Span> clips) {
  return {.binding = std::move(binding), .clips = std::move(clips),
          .mixer = [] { return std::make_unique<CameraImpulseMixerBehaviour>(); }};
}

}  // namespace tollmere
