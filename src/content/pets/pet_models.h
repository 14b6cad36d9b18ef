#pragma once
// The pets' bodies and eggs: fourteen small creatures from one recipe, each with its own outline (ears, what
// grows on its head, what it wears on its back, its tail) and its own colours, and an egg painted to match.
#include <cstdint>
#include <string_view>

#include "engine/mesh/kit.h"

namespace content {

enum class PetEars : uint8_t { None, Pointed, Long, Round, Frills };
enum class PetCrown : uint8_t { None, Sprout, Horn, Nubs, Curls, Crystals, Flame, Moon, Crown, Berries };
enum class PetBack : uint8_t { None, Bat, Feather, Leaf, Fairy, Fins, Pack, Shell, Quills };
enum class PetTail : uint8_t { Spade, Fluff, Fluke, Flame, Leaf, Star, Stub, Whip };
enum class PetCoat : uint8_t { Plain, Spots, Stripes, Stars };
enum class EggPattern : uint8_t { Spots, Band, Stripes };

struct PetLook {
  std::string_view name;  // the pet's name in its own words, for the texts and the line-up
  int dark, skin, belly, accent, accentTip, web, iris, coat;
  PetEars ears;
  PetCrown crown;
  PetBack back;
  PetTail tail;
  PetCoat pattern;
  EggPattern egg;
  float plump = 1;  // body width
  bool flies = true;  // winged pets hover beside the player, the others trot
  bool spikes = false;  // a dragon's crest down the back
};

inline constexpr int PET_LOOKS = 14;
// The look of a pet id (1 to 14); other ids take a look in turn, so no pet is ever drawn as nothing.
const PetLook& PetLookOf(int petId);

engine::Model BuildPet(const PetLook& look, float detail);
engine::Model BuildPetEgg(const PetLook& look, float detail);
engine::Model BuildMysteryEgg(float detail);  // the greyed egg of a pet not yet known

}  // namespace content
