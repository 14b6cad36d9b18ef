#pragma once
// Fills the inventory on its own object with a fixed set of goods when the object starts.
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class InventoryFulfiller : public engine::Component {
 public:
  std::vector<ItemWithAmount> itemWithAmounts;
  void Start() override;
};

}  // namespace tollmere
