/*
 * Links the AlignedStock on its own object to the goods saved under a key made from the world's
 * id.
 */
#include "game/goods/world_head_start_stock.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/data/id_generator.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/inventory_database_linker.h"

namespace tollmere {

AlignedStock* WorldHeadStartStock::GetAlignedStock() {
  // A miss is not remembered, so the search repeats on each call until a stock is found.
  if (!alignedStock_) alignedStock_ = GetObject().Get<AlignedStock>();
  return alignedStock_;
}

void WorldHeadStartStock::Initialize() {
  AlignedStock* stock = GetAlignedStock();
  if (!stock) {
    engine::Log::Error("{}: the head-start stock has no AlignedStock", GetObject().Name());
    return;
  }
  // The world id must be set through Inject or SetUp before this, or the key is made from 0.
  InventoryDatabaseLinker::LinkDatabase(*stock, IdGenerator::Stock::HeadStart(worldId_));
}

}  // namespace tollmere
