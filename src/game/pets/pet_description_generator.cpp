/*
 * Builds the text by testing each ability's concrete type in turn, so the result depends on the
 * list alone.
 */
#include "game/pets/pet_description_generator.h"

#include <fmt/format.h>

#include "game/pets/pet_abilities.h"

namespace tollmere {

std::string PetDescriptionGenerator::Generate(const PetData&, const std::vector<std::unique_ptr<IPetAbility>>& abilities) {
  std::string text;
  for (const auto& ability : abilities) {
    if (auto* inventory = dynamic_cast<const PetAbility_InventoryBuff*>(ability.get()))
      text += fmt::format("Inventory +{}", inventory->BuffValue());
    else if (auto* speed = dynamic_cast<const PetAbility_SpeedBuff*>(ability.get()))
      text += fmt::format("Speed +{:.1f}", speed->BuffValue());
    else if (dynamic_cast<const PetAbility_SolveTask*>(ability.get()))
      text += "Help Works";
    // Added outside the type tests, so the nth line belongs to the nth ability even when that
    // ability has no text.
    text += "\n";
  }
  return text;
}

}  // namespace tollmere
