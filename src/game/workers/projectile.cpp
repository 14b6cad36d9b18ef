/*
 * Moves a shot to a point with a tween, then signals the hit before recycling the object.
 */
#include "game/workers/projectile.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/foundation/pool/object_pool.h"

namespace tollmere {

void Projectile::FireTo(glm::vec3 point) {
  float distance = glm::length(point - GetObject().Position());
  // Six units at speed 3 take 2 seconds; a speed of zero or less gives 0 instead of a division.
  float seconds = speed > 0 ? distance / speed : 0;
  engine::Tween::Move(GetObject(), point, seconds).OnComplete(*this, [this] {
    onHit_.OnNext();
    ObjectPool::Recycle(GetObject());
  });
}

}  // namespace tollmere
