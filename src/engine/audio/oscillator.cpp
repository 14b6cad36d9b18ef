#include "engine/audio/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Oscillate(Wave wave, double phase, float duty) {
  double f = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return float(std::sin(2 * std::numbers::pi * f));
    case Wave::Square: {
      // High and low sized so the wave averages zero at any duty: an off-centre wave would carry a DC offset.
      float d = std::clamp(duty, 0.01f, 0.99f);
      float scale = std::max(d, 1 - d);
      return f < d ? (1 - d) / scale : -d / scale;
    }
    case Wave::Saw:
      return float(2 * f - 1);
    case Wave::Triangle:
      return float(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    case Wave::Noise:
      return 0.f;
  }
  return 0.f;
}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_) / float(UINT32_MAX) * 2.f - 1.f;
}

}  // namespace engine
