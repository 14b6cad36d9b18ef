/*
 * Keeps two kinds of data about birds apart: the requirement and accepted goods, read once from
 * the table, and the unlock and progress state, which the game changes and the save stores. Both
 * are keyed by bird id, but the state maps don't check ids against the table, so state can exist
 * for a bird without a row.
 */
#include "game/foundation/data/block_bird_database.h"

#include <charconv>

#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

BlockBirdDatabase::BlockBirdDatabase() { Read(columns::Load(TABLE), TABLE); }
BlockBirdDatabase::BlockBirdDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void BlockBirdDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  for (const Row& row : rows) {
    auto id = columns::Int(row, "id", file);
    auto requirement = columns::ParsedFloat(row, "requirement", file);
    if (!id || !requirement) continue;
    // Checked before either map is written, so a bird's requirement and its goods come from the
    // same row.
    if (requirements_.contains(*id)) {
      engine::Log::Error("{}: line {}: bird {} is listed twice; the first row stays", file, row.line, *id);
      continue;
    }
    requirements_[*id] = *requirement;
    // "2/4", or a single id that typed as a number. Parts that are not whole numbers are dropped.
    requestKinds_[*id] = columns::GoodList(row, "collectable", file, /*lenient=*/true);
  }
}

float BlockBirdDatabase::GetBlockBirdRequirement(int id) const {
  auto it = requirements_.find(id);
  // An unknown bird costs 50 and logs nothing, unlike the goods lookup below.
  return it == requirements_.end() ? DEFAULT_REQUIREMENT : it->second;
}

const std::vector<int>& BlockBirdDatabase::GetBlockBirdRequestKind(int id) const {
  // Static, because a reference to it is returned and has to outlive the call.
  static const std::vector<int> none;
  auto it = requestKinds_.find(id);
  if (it != requestKinds_.end()) return it->second;
  engine::Log::Error("No block bird {}", id);
  return none;
}

// Asking about a bird not yet recorded inserts false for it, so even a query can add an entry to
// the next save. That is why this and GetProgress are not const.
bool BlockBirdDatabase::IsUnlock(int id) { return saveData_.unlockData.try_emplace(id, false).first->second; }
void BlockBirdDatabase::SetUnlockState(int id, bool state) { saveData_.unlockData[id] = state; }
float BlockBirdDatabase::GetProgress(int id) { return saveData_.progressData.try_emplace(id, 0.f).first->second; }
void BlockBirdDatabase::SetProgress(int id, float progress) { saveData_.progressData[id] = progress; }

std::vector<int> BlockBirdDatabase::BirdIds() const {
  std::vector<int> ids;
  for (auto& [id, requirement] : requirements_) ids.push_back(id);
  return ids;
}

void BlockBirdDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  engine::Json unlocked = engine::Json::MakeObject();
  // JSON member names are text, so ids are written as decimal strings, 12 as "12"; Load turns them
  // back into integers.
  for (auto& [id, state] : saveData_.unlockData) unlocked[std::to_string(id)] = state;
  engine::Json progress = engine::Json::MakeObject();
  for (auto& [id, paid] : saveData_.progressData) progress[std::to_string(id)] = paid;
  document["unlockData"] = std::move(unlocked);
  document["progressData"] = std::move(progress);
  SaveStore::Save(SAVE_ID, std::move(document));
}

void BlockBirdDatabase::Load() {
  // Cleared before the save is opened, so a missing save leaves no state from an earlier load.
  saveData_ = {};
  SavedDocument saved(SAVE_ID);
  if (!saved) return;
  const engine::Json& d = saved.Object(*saved, "the birds", {"unlockData", "progressData"});
  // An entry whose key does not give an id is skipped and the others still load.
  for (auto& [key, value] : saved.Object(d["unlockData"], "unlockData").Members())
    if (auto id = saved.Key<int>(key, "bird")) saveData_.unlockData[*id] = saved.Bool(value, false, "bird unlocked");
  for (auto& [key, value] : saved.Object(d["progressData"], "progressData").Members())
    if (auto id = saved.Key<int>(key, "bird"))
      saveData_.progressData[*id] = saved.Float(value, 0, std::numeric_limits<float>::max(), 0, "bird progress");
}

}  // namespace tollmere
