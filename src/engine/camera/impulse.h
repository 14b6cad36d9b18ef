#pragma once
// A camera impulse: a shake that starts at once and dies away. Sources make them; listeners on a brain feel them.
#include <glm/glm.hpp>

namespace engine {

struct ImpulseShape {
  float frequency = 12;  // shakes a second
  float attack = 0.03f;  // seconds to full strength
  float sustain = 0.1f;
  float decay = 0.5f;  // seconds from full strength to nothing
  float Duration() const { return attack + sustain + decay; }
  float Envelope(float age) const;  // 0 to 1, exactly 0 from the end on
};

struct Impulse {
  double start = 0;  // game time
  glm::vec3 velocity{0};
  ImpulseShape shape;
  // The displacement `age` seconds after the start.
  glm::vec3 At(float age) const;
};

}  // namespace engine
