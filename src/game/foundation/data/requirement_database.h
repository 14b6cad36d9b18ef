#pragma once
// What each requirement asks for: an alpha level, a work place, a dragon slot, an upgrade or an egg.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "game/foundation/data/database.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class RequirementDatabase : public Database {
 public:
  static constexpr std::string_view TABLE = "Tables/requirements_data";

  RequirementDatabase();
  explicit RequirementDatabase(const std::vector<Row>& rows);
  explicit RequirementDatabase(std::map<uint64_t, std::vector<ItemWithAmount>> requirements);

  // The id's goods in row order; an id without rows asks for four of good 0.
  const std::vector<ItemWithAmount>& GetRequirements(uint64_t requirementId) const;
  const std::vector<ItemWithAmount>& GetRequirements(int32_t requirementId) const {
    return GetRequirements(static_cast<uint64_t>(static_cast<int64_t>(requirementId)));
  }
  bool HaveRequirementData(uint64_t requirementId) const { return requirementsDictionary_.contains(requirementId); }

  std::map<uint64_t, std::vector<ItemWithAmount>> requirementsDictionary_;
};

}  // namespace tollmere
