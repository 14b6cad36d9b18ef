#pragma once
// A pooled shot: it flies in a straight line to a point at its speed, reports the hit and goes back to its pool.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class Projectile : public engine::Component {
 public:
  static constexpr float DEFAULT_SPEED = 3;  // world units per second

  float speed = DEFAULT_SPEED;  // may be set on the template

  void FireTo(glm::vec3 point);
  engine::Observable<> OnHit() const { return onHit_; }
  float Speed() const { return speed; }

 private:
  engine::Subject<> onHit_;
};

}  // namespace tollmere
