#pragma once
// A timeline track of camera impulses: each of its clips shakes the bound impulse source once when it reaches
// full weight, and again only after that same clip has fallen below it. (One flag shared by all the clips would
// let a clip at rest lower it every frame, and a clip at full weight would shake the camera every frame.)
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/timeline/timeline.h"

namespace tollmere {

class CameraImpulseMixerBehaviour : public engine::TrackMixer {
 public:
  void Process(engine::Object* bound, std::span<const float> weights) override;
  int Impulses() const { return impulses_; }

 private:
  std::vector<bool> fired_;  // one per clip
  int impulses_ = 0;
};

// A track bound to an object that carries an engine::ImpulseSource.
engine::CustomTrack CameraImpulseTrack(std::string binding, std::vector<engine::Span> clips);

}  // namespace tollmere
