#pragma once
// The pets' names and descriptions (pet_N_name, pet_N_desc) and the pet screen's unlock texts. A description is
// the pet's own line and then what each of its abilities does, read from the pet-ability table, so the words
// follow the table. Texts the game already has are kept.
#include <string>

namespace tollmere {
struct PetAbilityData;
}

namespace content {

inline constexpr const char* UNLOCK_STAGE_TERM = "Pet/Unlock/Stage";    // with the parameter "island"
inline constexpr const char* UNLOCK_UPDATE_TERM = "Pet/Unlock/Update";

// One ability in words: "Carries 5 more goods for you." Empty for a key that does nothing the player can see.
std::string DescribeAbility(const tollmere::PetAbilityData& ability);

void AddPetTexts();

}  // namespace content
