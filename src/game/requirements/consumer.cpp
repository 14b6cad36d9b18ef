/*
 * Sends a good along an arc to its consumer and, on landing, has it consumed and runs the caller's
 * callback.
 */
#include "game/requirements/consumer.h"

#include "game/goods/collectable.h"
#include "game/foundation/util/util.h"

namespace tollmere {

void Consumer::FlyIn(Collectable& good, glm::vec3 to, float seconds, float height, std::function<void()> landed) {
  goodsInFlight_++;
  engine::Ref<Collectable> flying = good;
  ArcPath::TweenArcPath(good.GetObject(), to, seconds, height)
      .OnComplete(*this, [this, flying, landed = std::move(landed)] {
        // Falls first, so OnConsumed and `landed` already see GoodsInFlight without this good.
        goodsInFlight_--;
        if (Collectable* g = flying.Get()) g->OnConsumed();
        if (landed) landed();
      });
}

}  // namespace tollmere
