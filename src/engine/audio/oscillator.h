#pragma once
// The raw waves, as functions of phase in cycles, and a small seeded noise source.
#include <cstdint>

#include "engine/audio/recipe.h"

namespace engine {

// One cycle of a wave at `phase` (any real number; only its fraction counts), in [-1, 1] and centred on zero.
// Noise is not a function of phase: see Noise.
float Oscillate(Wave wave, double phase, float duty = 0.5f);

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();  // white, in [-1, 1]

 private:
  uint32_t state_;
};

}  // namespace engine
