#include "content/models/species.h"

namespace content {

namespace {
const Species EMBER{0xE82C48, 0xFF5A50, 0x9C1838, 0xFFEEC0, 0xFFA028, 0xFFDE50, 0x2CF0D8, Horns::Swept, Wings::Bat, Tip::Spade};
const Species FROST{0x2F8CF0, 0x58C4FF, 0x1C50B0, 0xF0FBFF, 0x9ED4FF, 0xFFFFFF, 0xC088FF, Horns::Crystal, Wings::Feather, Tip::Fluke,
                    .82f, 1.55f, .8f, 1};
const Species GROVE{0x0CA888, 0x38DCA8, 0x08685C, 0xFBF7C8, 0x5CC23C, 0xD6F55C, 0xFFB428, Horns::Antlers, Wings::Leaf, Tip::Flower,
                    .95f, .9f, .45f, .95f};
const Species CRAG{0xF89418, 0xFFC838, 0xA85410, 0xFFF6DC, 0x7448D8, 0xC098FF, 0x50C8FF, Horns::Ram, Wings::Fin, Tip::Club,
                   1.35f, .2f, .7f, .85f};
// Neck long enough to sway over the nest, thin body, no wings to speak of.
const Species SERPENT{0x1E9E6A, 0x4CD68C, 0x0E5E46, 0xF4FFD0, 0xFF7A3C, 0xFFD24A, 0xFF4E8A, Horns::Swept, Wings::Fin, Tip::Spade,
                      .72f, 4.2f, 1.25f, .45f, 1.7f};
// Barrel-bodied and short-necked under a three-horned brow.
const Species THORN{0xB8561C, 0xE88A3A, 0x6E2E10, 0xFFE9C2, 0xF4D25A, 0xFFF4B0, 0x3CB4FF, Horns::Triple, Wings::Leaf, Tip::Club,
                    1.6f, -.35f, .55f, .55f, .8f};
// Fins for wings, a finned crest and a fluke: the sea dragon.
const Species REEF{0x1C6CC8, 0x3CC8E0, 0x144C9C, 0xE6FFFA, 0x52F0C8, 0xD8FFF2, 0xFFB43C, Horns::Crystal, Wings::Fins, Tip::Fluke,
                   .9f, 1.3f, .9f, 1.05f, 1.3f, true};
// Great bat wings that are its arms, a long snout and a crown of spikes.
const Species WYVERN{0x3A2A4C, 0x6A4C7C, 0x22162E, 0xFFB45A, 0xFF5A1E, 0xFFD23C, 0xFFE040, Horns::Spikes, Wings::Bat, Tip::Spade,
                     .86f, 1.2f, 1.5f, 1.75f, 1.15f, false, false};
}  // namespace

const Species& SpeciesOf(DragonKind kind) {
  switch (kind) {
    case DragonKind::Frost: return FROST;
    case DragonKind::Grove: return GROVE;
    case DragonKind::Crag: return CRAG;
    case DragonKind::Serpent: return SERPENT;
    case DragonKind::Thorn: return THORN;
    case DragonKind::Reef: return REEF;
    case DragonKind::Wyvern: return WYVERN;
    case DragonKind::Ember: break;
  }
  return EMBER;
}

}  // namespace content
