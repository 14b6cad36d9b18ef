#pragma once
// Anything that takes goods out of the player's bag: the alpha dragon, a nest, a locked work place, a merchant.
// The paying loop takes one good at a time out of the bag and hands it over; the consumer owns it from then on.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class Collectable;

class Consumer : public engine::Component {
 public:
  virtual void Consume(Collectable& collectable) = 0;
  // What is still wanted, item by item in the consumer's own order; null while it takes nothing.
  virtual const std::vector<ItemWithAmount>* GetRequirements() const = 0;

  // Goods handed over that are still on their way in.
  size_t GoodsInFlight() const { return goodsInFlight_; }

 protected:
  // Flies a good taken from the bag along an arc to `to`; where it lands it is consumed, then `landed` runs.
  void FlyIn(Collectable& good, glm::vec3 to, float seconds, float height, std::function<void()> landed = {});

 private:
  size_t goodsInFlight_ = 0;
};

}  // namespace tollmere
