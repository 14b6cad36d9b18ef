#pragma once
// The dragon species: their colours, which horns, wings and tail tip they grow, and how their build departs from
// the common recipe.
#include <cstdint>

namespace content {

// The last four are only ever alpha dragons: the serpent, the squat horned one, the sea dragon and the wyvern.
enum class DragonKind : uint8_t { Ember, Frost, Grove, Crag, Serpent, Thorn, Reef, Wyvern };
constexpr int DRAGON_KINDS = 8;

enum class Horns : uint8_t { Swept, Ram, Antlers, Crystal, Triple, Spikes };  // Triple: two brow horns and one on the nose
enum class Wings : uint8_t { Bat, Feather, Leaf, Fin, Fins };  // Fins: three fanned, a sea dragon's
enum class Tip : uint8_t { Spade, Club, Flower, Fluke };

struct Species {
  int dark, skin, brow, belly, accent, accentTip, iris;
  Horns horns;
  Wings wings;
  Tip tip;
  float plump = 1, neck = 1, snout = 1, span = 1;  // how far each grows from the common recipe
  float tail = 1;      // length of the tail
  bool sail = false;   // a finned crest down the back instead of spikes
  bool arms = true;    // a wyvern's wings are its arms
};

const Species& SpeciesOf(DragonKind kind);

}  // namespace content
