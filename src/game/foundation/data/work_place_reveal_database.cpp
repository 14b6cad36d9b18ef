/*
 * Holds two maps with different lives: the reveal lists by world and alpha level, filled from the
 * table at construction and unchanged afterwards, and the revealed count per kind, which changes
 * in play and is the only part that Save and Load touch.
 */
#include "game/foundation/data/work_place_reveal_database.h"

#include <climits>

#include "game/foundation/data/saved_kind_counts.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/work_place_kind_cell.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

DragonWorkPlaceRevealDatabase::DragonWorkPlaceRevealDatabase() : DragonWorkPlaceRevealDatabase(ReadResource(TABLE)) {}

DragonWorkPlaceRevealDatabase::DragonWorkPlaceRevealDatabase(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto world = columns::Int(row, "world", TABLE);
    auto level = columns::Int(row, "alpha_level", TABLE);
    auto kind = KindNumberCell(row, "workplace_type", TABLE);
    // A row missing any of the three values is left out whole. Repeats are kept: two Pond rows for
    // the same world and level reveal two ponds.
    if (world && level && kind) revealData_[*world][*level].push_back(*kind);
  }
}

const std::vector<DragonWorkPlaceType>* DragonWorkPlaceRevealDatabase::GetRevealedWorkPlaceType(int world,
                                                                                               int alphaLevel) const {
  auto w = revealData_.find(world);
  if (w == revealData_.end()) return nullptr;
  auto l = w->second.find(alphaLevel);
  return l == w->second.end() ? nullptr : &l->second;
}

int DragonWorkPlaceRevealDatabase::GetWorkPlaceRevealedCount(DragonWorkPlaceType type) const {
  auto it = revealCount_.find(type);
  return it == revealCount_.end() ? 0 : it->second;
}

int DragonWorkPlaceRevealDatabase::IncreaseRevealCount(DragonWorkPlaceType type) {
  // A kind without an entry starts at 0 here, so its first increase returns 1. At INT_MAX the
  // count stays put, because signed overflow is undefined.
  int& count = revealCount_[type];
  if (count < INT_MAX) count++;
  return count;
}

void DragonWorkPlaceRevealDatabase::Save() { SaveStore::Save(SAVE_ID, SavedKindCounts::Write(revealCount_)); }

void DragonWorkPlaceRevealDatabase::Load() {
  revealCount_ = {{DragonWorkPlaceType::DragonFruitFarm, 1}};  // a new game has its fruit farm
  // The saved counts replace the whole map, the starting farm included; nothing is merged.
  if (SavedDocument saved(SAVE_ID); saved) revealCount_ = SavedKindCounts::Read(saved);
}

}  // namespace tollmere
