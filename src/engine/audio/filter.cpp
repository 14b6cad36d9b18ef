/*
 * Smooths a signal one sample at a time; the state carries over between calls, so separate signals
 * need separate filter objects.
 */
#include "engine/audio/filter.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
float Coefficient(float cutoff, float sampleRate) {
  return 1.f - std::exp(-2.f * std::numbers::pi_v<float> * cutoff / sampleRate);
}
}  // namespace

float LowPass::Run(float x, float cutoff, float sampleRate) {
  if (cutoff <= 0) return x;
  float k = Coefficient(cutoff, sampleRate);
  a_ += k * (x - a_);
  b_ += k * (a_ - b_);
  return b_;
}

float HighPass::Run(float x, float cutoff, float sampleRate) {
  if (cutoff <= 0) return x;
  low_ += Coefficient(cutoff, sampleRate) * (x - low_);
  // The high-pass is what remains once the smoothed signal is taken away.
  return x - low_;
}

}  // namespace engine
