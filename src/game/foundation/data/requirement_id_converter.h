#pragma once
// Lets a world without its own requirement rows use the nearest lower world's: the world part of a work-place
// or alpha-dragon id is lowered until the requirement table has rows. The walk stops at world 1; when even
// world 1 has none, the id comes back as it was given.
#include <cstdint>

#include "game/foundation/data/requirement_database.h"

namespace tollmere {

class WorldBaseRequirementsIdConverter {
 public:
  WorldBaseRequirementsIdConverter();
  explicit WorldBaseRequirementsIdConverter(const RequirementDatabase& requirements) : requirements_(&requirements) {}

  uint64_t ConvertWorkPlaceId(uint64_t workPlaceId) const;
  uint64_t ConvertAlphaDragonId(uint64_t alphaDragonId) const;

 private:
  uint64_t Walk(uint64_t id, uint64_t worldStep) const;
  const RequirementDatabase* requirements_;
};

}  // namespace tollmere
