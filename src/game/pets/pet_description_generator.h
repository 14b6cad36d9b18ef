#pragma once
// A plain-text list of what a pet's abilities do, one line each.
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/data/pet_database.h"
#include "game/pets/pet_contracts.h"

namespace tollmere {

class PetDescriptionGenerator {
 public:
  // "Inventory +5", "Speed +0.5", "Help Works", or an empty line for any other ability; each ends in a line break.
  static std::string Generate(const PetData& pet, const std::vector<std::unique_ptr<IPetAbility>>& abilities);
};

}  // namespace tollmere
