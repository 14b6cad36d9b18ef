#pragma once
// Anything that takes goods out of the player's bag: the alpha dragon, a nest, a locked work place, a merchant.
// The paying loop takes one good at a time out of the bag and hands it over; the consumer owns it from then on.
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class Collectable;

class Consumer : public engine::Component {
 public:
  virtual void Consume(Collectable& collectable) = 0;
  // What is still wanted, item by item in the consumer's own order; null while it takes nothing.
  virtual const std::vector<ItemWithAmount>* GetRequirements() const = 0;
};

}  // namespace tollmere
