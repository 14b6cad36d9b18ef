#pragma once
// The game's random numbers: one seeded stream per engine.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }
  // An integer in [lo, hi), like the engine's usual range.
  int Range(int lo, int hi) { return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine_); }
  float Value() { return Range(0.f, 1.f); }
  bool Chance(float p) { return Value() < p; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
