#pragma once
// A sound in memory: mono float samples at a sample rate. Made once, then shared read-only by the mixer's voices.
#include <memory>
#include <vector>

namespace engine {

struct SoundBuffer {
  int sampleRate = 48000;
  std::vector<float> samples;

  float Seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.f; }
};

using SoundClip = std::shared_ptr<const SoundBuffer>;

}  // namespace engine
