/*
 * Computes a note's level from its age: linear attack, squared decay to the sustain level, then
 * squared release to zero.
 */
#include "engine/audio/envelope.h"

#include <algorithm>

namespace engine {
namespace {
float Held(const Envelope& e, float t) {
  if (t < e.attack) return t / e.attack;
  float d = t - e.attack;
  float sustain = std::clamp(e.sustain, 0.f, 1.f);
  if (d < e.decay) {
    float left = 1.f - d / e.decay;
    return sustain + (1.f - sustain) * left * left;
  }
  return sustain;
}
}  // namespace

float Level(const Envelope& e, float t, float hold) {
  if (t < 0) return 0.f;
  if (t < hold) return Held(e, t);
  float r = t - hold;
  if (r >= e.release) return 0.f;
  float left = 1.f - r / e.release;
  // Falls from the level reached at release: with attack 0.1 and hold 0.05 it starts at 0.5, not
  // 1.
  return Held(e, hold) * left * left;
}

}  // namespace engine
