#include "game/foundation/data/world_data_corrector.h"

#include <array>

#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_reveal_database.h"

namespace tollmere {
namespace {

constexpr std::array KINDS{DragonWorkPlaceType::DragonFruitFarm, DragonWorkPlaceType::PigBarn,
                           DragonWorkPlaceType::Pond, DragonWorkPlaceType::Grill, DragonWorkPlaceType::Freezer};

struct Counts {
  // Kind values index these arrays directly, hence one place more than there are kinds in KINDS.
  std::array<int, KINDS.size() + 1> open{}, revealed{};  // by kind value
};

void AddSteps(Counts& c, int world, int lastLevel, const DragonWorkPlaceDatabase& places,
              const DragonWorkPlaceRevealDatabase& reveals) {
  // Both ends are included. A level can open a slot for one kind at most, but may reveal several
  // places.
  for (int level = 0; level <= lastLevel; level++) {
    DragonWorkPlaceType grows = places.GetLevelExpansionData(world, level);
    if (grows != DragonWorkPlaceType::None) c.open[static_cast<int>(grows)]++;
    if (auto* kinds = reveals.GetRevealedWorkPlaceType(world, level))
      for (DragonWorkPlaceType kind : *kinds) c.revealed[static_cast<int>(kind)]++;
  }
}

// The step must not be 0 for an id at or above the floor, or the loop would not end. The row test
// comes before the floor test, so the first world is tried too: with step 10000 and floor 20000,
// 40005 leads to 30005, 20005 and 10005, and if none has rows, 40005 is returned.
uint64_t Lowered(uint64_t id, uint64_t step, uint64_t floor) {
  auto* requirements = DatabaseCenter::Get<RequirementDatabase>();
  if (!requirements) return id;
  for (uint64_t at = id;; at -= step) {
    if (requirements->HaveRequirementData(at)) return at;
    if (at < floor) return id;
  }
}

}  // namespace

void WorldDataCorrector::Initialize() {
  auto* places = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
  auto* reveals = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>();
  auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
  if (!places || !reveals || !alpha) return;
  Counts c;
  for (DragonWorkPlaceType kind : KINDS) {
    c.open[static_cast<int>(kind)] = DragonWorkPlaceDatabase::StartWithDragon(kind) ? 1 : 0;
    c.revealed[static_cast<int>(kind)] = kind == DragonWorkPlaceType::DragonFruitFarm ? 1 : 0;
  }
  // Earlier worlds count up to their last level, the current one only up to the level reached. In
  // world 3, worlds 1 and 2 are replayed in full first.
  for (int w = 1; w < world_; w++) AddSteps(c, w, alpha->GetLevelMax(w), *places, *reveals);
  AddSteps(c, world_, alpha->CurrentLevel(), *places, *reveals);
  // Totals are set, not added, so running this again does not double them.
  for (DragonWorkPlaceType kind : KINDS) places->SetLevelMax(kind, c.open[static_cast<int>(kind)]);
  for (DragonWorkPlaceType kind : KINDS) reveals->SetRevealCount(kind, c.revealed[static_cast<int>(kind)]);
}

uint64_t WorldBaseRequirementsIdConverter::ConvertWorkPlaceId(uint64_t id) const {
  return Lowered(id, id - IdGenerator::DecreaseWorkPlaceWorldId(id), FIRST_WORLD_WORK_PLACE_LIMIT);
}

uint64_t WorldBaseRequirementsIdConverter::ConvertAlphaDragonId(uint64_t id) const {
  return Lowered(id, id - IdGenerator::DecreaseAlphaDragonWorldId(id), FIRST_WORLD_ALPHA_LIMIT);
}

}  // namespace tollmere
