#pragma once
// Ties an inventory to its saved list of good ids: the saved goods come back into it at once, and its contents
// go back to the record after every burst of changes, and in any case just before the record is saved, so a
// save never loses or doubles a good. A link ends with its inventory (writing its last contents) and at the
// stage clear (writing nothing more: the clear empties the records).
#include <cstdint>

#include "game/goods/inventory.h"

namespace tollmere {

class InventoryDatabaseLinker {
 public:
  static constexpr float WRITE_QUIET_TIME = 0.5f;

  static void LinkDatabase(IInventory& inventory, uint64_t inventoryId);
  static size_t LiveLinks();
};

}  // namespace tollmere
