/*
 * Reads two tables at construction, one of values by kind and level and one of expansions by world
 * and alpha level, and answers lookups from nested maps. Apart from these it keeps a count of open
 * slots by kind, the only state that Save writes and Load replaces. Stock level notices are drawn
 * from the worker dragon database, which is held by pointer and must outlive this object.
 */
#include "game/foundation/data/work_place_database.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/reactive/operators.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/saved_kind_counts.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/work_place_kind_cell.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

// A number cell: a float, an integer widened, or an empty cell for 0.
float NumberOrEmpty(const Row& row, std::string_view column, std::string_view file) {
  // Empty text is taken as 0 before Float can report it as the wrong type. A missing column still
  // goes on to Float, which logs it, and gives 0 as well.
  const Cell* cell = row.Find(column);
  if (cell)
    if (auto* text = std::get_if<std::string>(&cell->value); text && text->empty()) return 0;
  return columns::Float(row, column, file).value_or(0);
}

std::optional<bool> TrueOrFalse(const Row& row, std::string_view column, std::string_view file) {
  auto text = columns::Text(row, column, file);
  if (!text) return std::nullopt;
  std::string lower = *text;
  // std::tolower is undefined for most negative values, which a plain char may hold, hence the
  // unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  const Cell* cell = row.Find(column);
  engine::Log::Error("{}: line {}, column {}: '{}' should be True or False, not '{}'", file, cell->line, cell->column,
                     column, *text);
  return std::nullopt;
}

}  // namespace

DragonWorkPlaceDatabase::DragonWorkPlaceDatabase() : workers_(DatabaseCenter::Get<WorkerDragonDatabase>()) {
  Read(ReadResource(TABLE), ReadResource(EXPAND_TABLE));
}

DragonWorkPlaceDatabase::DragonWorkPlaceDatabase(WorkerDragonDatabase& workers, const std::vector<Row>& rows,
                                                 const std::vector<Row>& expandRows)
    : workers_(&workers) {
  Read(rows, expandRows);
}

void DragonWorkPlaceDatabase::Read(const std::vector<Row>& rows, const std::vector<Row>& expandRows) {
  using namespace columns;
  for (const Row& row : rows) {
    auto kind = KindNumberCell(row, "workplace_id", TABLE);
    auto level = Int(row, "level", TABLE);
    auto objects = Int(row, "object_capacity", TABLE);
    auto stack = Int(row, "stack_capacity", TABLE);
    auto regen = Int(row, "regen_count", TABLE);
    float attack = NumberOrEmpty(row, "attack_freq", TABLE);
    float regenFrequency = NumberOrEmpty(row, "regen_freq", TABLE);
    float slowMax = NumberOrEmpty(row, "slow_max", TABLE);
    // The three NumberOrEmpty values cannot reject a row, as they fall to 0; a failure in one of
    // the other five drops it. The test comes after all the reads, so each bad cell is logged.
    if (!kind || !level || !objects || !stack || !regen) continue;
    // A second row for the same kind and level replaces the first. The playerOut interval is the
    // shorter one: 3 seconds in the table gives 3 / 1.5 = 2 while the player is away.
    dataDictionary_[*kind][*level] = {
        .objectCapacity = *objects,
        .stackCapacity = *stack,
        .regenCount = *regen,
        .regenFrequency = regenFrequency,
        .regenFrequency_playerOut = regenFrequency / FASTER_REGEN_PLAYER_OUT,
        .attackFrequency = attack,
        .slowMax = slowMax,
    };
  }
  for (const Row& row : expandRows) {
    auto world = Int(row, "world", EXPAND_TABLE);
    auto level = Int(row, "alpha_level", EXPAND_TABLE);
    auto kind = KindNumberCell(row, "workplace_type", EXPAND_TABLE);
    auto transport = TrueOrFalse(row, "is_transport", EXPAND_TABLE);
    if (world && level && kind && transport) expandDictionary_[*world][*level] = {*kind, *transport};
  }
}

bool DragonWorkPlaceDatabase::StartWithDragon(DragonWorkPlaceType type) {
  auto& kinds = GameConfig::Instance().workPlacesStartWithDragon;
  return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// With rows at 1 and 3, level 5 gives row 3 and level 2 gives row 1, while level 0 finds neither
// and logs the error. A negative level skips the search.
DragonWorkPlaceData DragonWorkPlaceDatabase::GetWorkPlaceData(DragonWorkPlaceType type, int level) const {
  if (auto kind = dataDictionary_.find(type); kind != dataDictionary_.end())
    for (int l = level; l >= 0; l--)
      if (auto it = kind->second.find(l); it != kind->second.end()) return it->second;
  engine::Log::Error("{}: no row for {} at or below level {}", TABLE, KindName(type), level);
  return {};
}

int DragonWorkPlaceDatabase::GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type) {
  // An existing count is left alone. Asking about a new kind stores its starting count, so a plain
  // read can add an entry to the next save.
  auto [it, made] = openSlotCounts_.try_emplace(type, StartWithDragon(type) ? 1 : 0);
  return it->second;
}

int DragonWorkPlaceDatabase::IncreaseWorkPlaceSlotCount(DragonWorkPlaceType type) {
  // Starts from the same value as GetWorkPlaceOpenSlotCount, so the first raise of a kind that
  // starts with a dragon returns 2. The count stops at INT_MAX, because overflowing an int is
  // undefined.
  int& count = openSlotCounts_.try_emplace(type, StartWithDragon(type) ? 1 : 0).first->second;
  if (count < INT_MAX) count++;
  return count;
}

engine::Observable<WorkPlaceStockLevel> DragonWorkPlaceDatabase::OnStockLevelUp() const {
  if (!workers_) return {};
  return workers_->OnLevelUp()
      .Where([](const WorkerDragonLevelUpPayload& p) { return p.powerType == WorkerPowerType::AttackSpeed; })
      .Select([](const WorkerDragonLevelUpPayload& p) { return WorkPlaceStockLevel{p.workPlaceType, p.level}; });
}

// A world or level without a row is no error here and gives None, unlike GetWorkPlaceData, which
// logs.
DragonWorkPlaceType DragonWorkPlaceDatabase::GetLevelExpansionData(int world, int alphaLevel) const {
  auto w = expandDictionary_.find(world);
  if (w == expandDictionary_.end()) return DragonWorkPlaceType::None;
  auto l = w->second.find(alphaLevel);
  return l == w->second.end() ? DragonWorkPlaceType::None : l->second.workPlaceType;
}

bool DragonWorkPlaceDatabase::IsLevelExpansionTransport(int world, int alphaLevel) const {
  auto w = expandDictionary_.find(world);
  if (w == expandDictionary_.end()) return false;
  auto l = w->second.find(alphaLevel);
  return l != w->second.end() && l->second.isTransport;
}

void DragonWorkPlaceDatabase::Save() { SaveStore::Save(SAVE_ID_LEVEL, SavedKindCounts::Write(openSlotCounts_)); }

void DragonWorkPlaceDatabase::Load() {
  // Cleared first, so that without a saved document each kind begins again from its starting
  // count.
  openSlotCounts_.clear();
  if (SavedDocument saved(SAVE_ID_LEVEL); saved) openSlotCounts_ = SavedKindCounts::Read(saved);
}

}  // namespace tollmere
