/*
 * Keeps one box per world from the table and, apart from it, the ids of opened boxes, which are
 * the only part saved. Unopened boxes are worked out on request by comparing the two, so opening a
 * box leaves the table map as it was. OpenBox changes memory alone; Save must follow for the
 * opening to last.
 */
#include "game/foundation/data/treasure_box_database.h"

#include <algorithm>

#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

TreasureBoxDatabase::TreasureBoxDatabase() { Read(columns::Load(TABLE), TABLE); }
TreasureBoxDatabase::TreasureBoxDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void TreasureBoxDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto world = Int(row, "world", file);
    auto id = Int(row, "box_id", file);
    auto reward = Int(row, "reward_type", file);
    // All three cells are read before this test, so one pass logs each bad cell of the row.
    if (!world || !id || !reward) continue;
    // Checked before the cast, since static_cast would let 4 through as an enum value without a
    // name.
    if (*reward < 1 || *reward > 3) {
      const Cell* cell = row.Find("reward_type");
      engine::Log::Error("{}: line {}, column {}: reward_type {} names no reward (1 bag, 2 speed, 3 weapon)", file,
                         cell->line, cell->column, *reward);
      continue;
    }
    treasureBoxInWorld_[*world] = {*id, static_cast<TreasureBoxRewardType>(*reward)};  // a later row replaces
  }
}

TreasureBoxData TreasureBoxDatabase::GetBoxData(int world) const {
  auto it = treasureBoxInWorld_.find(world);
  return it == treasureBoxInWorld_.end() ? TreasureBoxData{NONE, {}} : it->second;
}

// Boxes come in rising order of world. With boxes in worlds 1, 2 and 4 and that of world 1 opened,
// asking for world 3 gives only the box of world 2.
std::vector<TreasureBoxData> TreasureBoxDatabase::GetUnopenedBoxes(int world) const {
  std::vector<TreasureBoxData> boxes;
  for (auto& [w, box] : treasureBoxInWorld_)
    if (w >= 1 && w <= world && std::ranges::find(openedBoxIds_, box.id) == openedBoxIds_.end()) boxes.push_back(box);
  return boxes;
}

void TreasureBoxDatabase::OpenBox(int id) { openedBoxIds_.push_back(id); }

void TreasureBoxDatabase::Save() {
  engine::Json list = engine::Json::MakeArray();
  for (int id : openedBoxIds_) list.Push(id);
  SaveStore::Save(SAVE_ID, std::move(list));
}

void TreasureBoxDatabase::Load() {
  openedBoxIds_.clear();
  // An entry that comes back as NONE is dropped; the others keep their saved order.
  if (SavedDocument saved(SAVE_ID); saved)
    for (const engine::Json& id : saved.Array(*saved, "the opened boxes").Elements())
      if (int box = saved.Int(id, 0, NONE, "opened box"); box != NONE) openedBoxIds_.push_back(box);
}

}  // namespace tollmere
