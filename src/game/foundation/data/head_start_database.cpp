/*
 * Builds a map from world to goods amounts out of table rows and answers lookups from it. Eggs sit
 * in the same inner map under EGG_ID, so GetHeadStartData returns them among the goods.
 */
#include "game/foundation/data/head_start_database.h"

#include "game/foundation/data/table_columns.h"

namespace tollmere {

HeadStartDatabase::HeadStartDatabase() : HeadStartDatabase(ReadResource(TABLE)) {}

HeadStartDatabase::HeadStartDatabase(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto world = columns::Int(row, "world", TABLE);
    auto amount = columns::Int(row, "amount", TABLE);
    auto id = columns::Int(row, "collectable_id", TABLE);
    // The egg id skips the Good lookup; another id must pass it or the row is dropped.
    if (id && *id != EGG_ID) id = columns::Good(row, "collectable_id", TABLE);
    if (world && id && amount) headStarts_[*world][*id] = *amount;
  }
}

const std::map<int, int>& HeadStartDatabase::GetHeadStartData(int worldId) const {
  // Static because the result is returned by reference and must outlive the call.
  static const std::map<int, int> NOTHING;
  for (int w = worldId; w >= 1; w--)
    if (auto it = headStarts_.find(w); it != headStarts_.end()) return it->second;
  return NOTHING;
}

int HeadStartDatabase::GetHeadStartEggsCount(int worldId) const {
  auto& goods = GetHeadStartData(worldId);
  auto it = goods.find(EGG_ID);
  return it == goods.end() ? 0 : it->second;
}

}  // namespace tollmere
