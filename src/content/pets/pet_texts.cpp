/*
 * Writes the pets' names, descriptions and unlock messages into the Terms service. AddPetTexts
 * joins a pet's flavour line with one line per ability from DescribeAbility, and takes its keys
 * from the pet database or, without one, makes them from the ids. Terms that already exist are
 * kept.
 */
#include "content/pets/pet_texts.h"

#include <fmt/format.h>

#include "content/pets/pet_models.h"
#include "engine/core/engine.h"
#include "engine/locale/terms.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"

namespace content {

namespace {

// Each pet's own line, by pet id.
constexpr const char* FLAVOUR[PET_LOOKS] = {
    "A sprout of a dragon from the meadow, always hungry for fruit.",
    "Light as a breeze, and just as hard to keep up with.",
    "Never goes anywhere without its backpack.",
    "Its horn catches the light in every colour.",
    "Blows bubbles all day and knows every fish by name.",
    "Slow and steady, with room for everything under its shell.",
    "Small, hot-headed and afraid of nothing.",
    "Stuffs its cheeks and hoards the rest.",
    "Fell from the night sky with a pocket full of stars.",
    "The fastest paws on any island.",
    "Prickly outside, a softie inside.",
    "Slides on its belly when nobody is looking.",
    "Born in the volcano, warm to the touch.",
    "Brings luck, and a little gold, wherever it flies.",
};

// At most two decimals, without trailing zeros: 1.50 gives "1.5" and 2.00 gives "2". The point
// ends the loop, so 10.00 becomes "10" and not "1".
std::string Number(float v) {
  std::string s = fmt::format("{:.2f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// Whole-number amounts are cut, not rounded: 2.9 reads as 2. An unknown key gives an empty string,
// which AddPetTexts leaves out of the description.
std::string DescribeAbility(const tollmere::PetAbilityData& a) {
  const std::string& key = a.abilityKey;
  std::string power = fmt::format(" (power {})", static_cast<int>(a.value1));
  if (key == "inventory") return fmt::format("Carries {} more goods for you.", static_cast<int>(a.value1));
  if (key == "speed") return fmt::format("You run faster: speed +{}.", Number(a.value1));
  if (key == "stack_limit")
    return fmt::format("Every work place stocks {} more goods.", static_cast<int>(a.value1));
  if (key == "attack_fruitpig") return "Harvests fruit trees and pigs for you" + power + ".";
  if (key == "attack_fish") return "Fishes in the ponds for you" + power + ".";
  if (key == "attack_all") return "Harvests fruit, pigs and fish for you" + power + ".";
  if (key == "attack_creature") return "Hunts monsters with you" + power + ".";
  return {};
}

void AddPetTexts() {
  auto& terms = engine::Engine::Current().Service<engine::Terms>();
  // Skips empty keys and terms already present, so texts set earlier win and a second call changes
  // nothing.
  auto set = [&](const std::string& key, const std::string& text) {
    if (!key.empty() && !terms.Has(key)) terms.Set(key, text);
  };
  set(UNLOCK_STAGE_TERM, "Clear island {island} to get this egg");
  set(UNLOCK_UPDATE_TERM, "More pets are on their way!");
  auto* pets = tollmere::DatabaseCenter::Get<tollmere::PetDatabase>();
  auto* abilities = tollmere::DatabaseCenter::Get<tollmere::PetAbilityDatabase>();
  auto describe = [&](int id) {
    std::string text = FLAVOUR[(id - 1 + PET_LOOKS * 8) % PET_LOOKS];
    if (abilities)
      for (const tollmere::PetAbilityData& a : abilities->GetPetAbilityData(id))
        if (std::string line = DescribeAbility(a); !line.empty()) text += "\n" + line;
    return text;
  };
  // Without the pet table the keys follow a fixed pattern, such as pet_3_name and pet_3_desc.
  if (!pets) {
    for (int id = 1; id <= PET_LOOKS; id++) {
      set(fmt::format("pet_{}_name", id), std::string(PetLookOf(id).name));
      set(fmt::format("pet_{}_desc", id), describe(id));
    }
    return;
  }
  for (int id : pets->PetIds())
    if (const tollmere::PetData* pet = pets->GetPetData(id)) {
      set(pet->nameKey, std::string(PetLookOf(id).name));
      set(pet->descriptionKey, describe(id));
    }
}

}  // namespace content
