#pragma once
// Put beside a camera brain: the brain's output shakes with the impulses under way.
#include "engine/core/component.h"

namespace engine {

class ImpulseListener : public Component {
 public:
  float gain = 1;
  glm::vec3 Displacement() const;  // now, in world space
};

}  // namespace engine
