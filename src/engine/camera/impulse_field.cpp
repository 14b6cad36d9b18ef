/*
 * Sums the shakes still running at `now`, first erasing for good those whose duration has passed.
 */
#include "engine/camera/impulse_field.h"

namespace engine {

glm::vec3 ImpulseField::Displacement(double now) {
  std::erase_if(impulses_, [now](const Impulse& i) { return now - i.start >= i.shape.Duration(); });
  glm::vec3 sum(0);
  for (auto& i : impulses_) sum += i.At(static_cast<float>(now - i.start));
  return sum;
}

}  // namespace engine
