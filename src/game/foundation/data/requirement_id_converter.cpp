/*
 * Lowers an id by whole world steps until the table has rows for it.
 */
#include "game/foundation/data/requirement_id_converter.h"

namespace tollmere {

WorldBaseRequirementsIdConverter::WorldBaseRequirementsIdConverter()
    : requirements_(DatabaseCenter::Get<RequirementDatabase>()) {}

uint64_t WorldBaseRequirementsIdConverter::Walk(uint64_t id, uint64_t worldStep) const {
  if (!requirements_) return id;
  // World 1 is the last tried: its ids lie below two world steps.
  for (uint64_t tried = id;; tried -= worldStep) {
    if (requirements_->HaveRequirementData(tried)) return tried;
    // With a step of 100, id 305 tries 305, 205 and 105, then comes back as 305. Stopping here
    // also keeps the unsigned subtraction from wrapping.
    if (tried < 2 * worldStep) return id;
  }
}

uint64_t WorldBaseRequirementsIdConverter::ConvertWorkPlaceId(uint64_t workPlaceId) const {
  return Walk(workPlaceId, 10000);
}

uint64_t WorldBaseRequirementsIdConverter::ConvertAlphaDragonId(uint64_t alphaDragonId) const {
  return Walk(alphaDragonId, 100);
}

}  // namespace tollmere
