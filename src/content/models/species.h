#pragma once
// The four dragon species: their colours and which horns, wings and tail tip they grow.
#include <cstdint>

namespace content {

enum class DragonKind : uint8_t { Ember, Frost, Grove, Crag };
constexpr int DRAGON_KINDS = 4;

enum class Horns : uint8_t { Swept, Ram, Antlers, Crystal };
enum class Wings : uint8_t { Bat, Feather, Leaf, Fin };
enum class Tip : uint8_t { Spade, Club, Flower, Fluke };

struct Species {
  int dark, skin, brow, belly, accent, accentTip, iris;
  Horns horns;
  Wings wings;
  Tip tip;
  float plump = 1, neck = 1, snout = 1, span = 1;  // how far each grows from the common recipe
};

const Species& SpeciesOf(DragonKind kind);

}  // namespace content
