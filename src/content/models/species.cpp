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
}  // namespace

const Species& SpeciesOf(DragonKind kind) {
  switch (kind) {
    case DragonKind::Frost: return FROST;
    case DragonKind::Grove: return GROVE;
    case DragonKind::Crag: return CRAG;
    case DragonKind::Ember: break;
  }
  return EMBER;
}

}  // namespace content
