#include "engine/camera/impulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float ImpulseShape::Envelope(float age) const {
  if (age < 0 || age >= Duration()) return 0;
  if (age < attack) return age / attack;
  age -= attack;
  if (age < sustain) return 1;
  float t = std::clamp((age - sustain) / std::max(decay, 1e-4f), 0.f, 1.f);
  return 1 - t * t * (3 - 2 * t);
}

glm::vec3 Impulse::At(float age) const {
  // A sine starts at rest, so the picture does not jump on the first frame.
  float wave = std::sin(2 * std::numbers::pi_v<float> * shape.frequency * age);
  return velocity * (shape.Envelope(age) * wave);
}

}  // namespace engine
