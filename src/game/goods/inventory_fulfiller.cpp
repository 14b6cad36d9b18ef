/*
 * Spawns each listed item as live goods and loads them one at a time; an amount of zero or less
 * adds nothing, and an id without a template is skipped.
 */
#include "game/goods/inventory_fulfiller.h"

#include "engine/core/object.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/inventory.h"

namespace tollmere {

void InventoryFulfiller::Start() {
  auto* target = GetObject().Get<IInventory>();
  if (!target) return;
  for (const ItemWithAmount& item : itemWithAmounts)
    for (int i = 0; i < item.amount; i++)
      if (Collectable* good = CollectableManager::Instantiate(item.itemId)) target->Load(*good);
}

}  // namespace tollmere
