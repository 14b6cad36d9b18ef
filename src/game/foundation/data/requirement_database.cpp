/*
 * Groups the table's rows into one list of goods per requirement id, with a fixed fallback for ids
 * that have none.
 */
#include "game/foundation/data/requirement_database.h"

#include "game/foundation/data/table_columns.h"

namespace tollmere {

RequirementDatabase::RequirementDatabase() : RequirementDatabase(ReadResource(TABLE)) {}

RequirementDatabase::RequirementDatabase(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto id = columns::Int(row, "id", TABLE);
    auto good = columns::Good(row, "requiring_id", TABLE);
    auto amount = columns::Int(row, "requiring_amount", TABLE);
    // Refused before the brackets below create a list, so HaveRequirementData stays false for an
    // id with only unusable rows.
    if (!id || !good || !amount) continue;
    // Widened with its sign, just as the int32_t lookup does, so a negative id meets the same key.
    auto& list = requirementsDictionary_[static_cast<uint64_t>(static_cast<int64_t>(*id))];
    for (auto& item : list)
      if (item.itemId == *good)
        engine::Log::Error("{}: line {}: requirement {} lists good {} twice", TABLE, row.line, *id, *good);
    list.push_back({*good, *amount});
  }
}

RequirementDatabase::RequirementDatabase(std::map<uint64_t, std::vector<ItemWithAmount>> requirements)
    : requirementsDictionary_(std::move(requirements)) {}

const std::vector<ItemWithAmount>& RequirementDatabase::GetRequirements(uint64_t requirementId) const {
  // Static, so the returned reference outlives the call.
  static const std::vector<ItemWithAmount> FALLBACK{{0, 4}};
  auto it = requirementsDictionary_.find(requirementId);
  return it == requirementsDictionary_.end() ? FALLBACK : it->second;
}

}  // namespace tollmere
