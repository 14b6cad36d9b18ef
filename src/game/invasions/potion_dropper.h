#pragma once
// Drops a potion on the ground where a reward box broke open. Injected optionally: without one, nothing drops.
#include <glm/glm.hpp>

namespace tollmere {

class IPotionDropper {
 public:
  virtual ~IPotionDropper() = default;
  virtual void DropPotion(glm::vec3 at) = 0;
};

}  // namespace tollmere
