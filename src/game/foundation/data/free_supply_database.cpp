/*
 * Reads two tables into per-world maps and works out what a supply drop gives. GetFreeSupplies
 * takes the base amounts of a world, scales them with Grown by the number of supplies taken, and
 * pairs them with the goods of CollectableDatabase, so that database must be registered by the
 * time it is called. The counter is the sole saved state: one number, not one per world, which
 * ResetFreeSupplyCount sets back to zero. Pin-point amounts are returned as read, without growth.
 */
#include "game/foundation/data/free_supply_database.h"

#include <climits>
#include <cmath>

#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

int FreeSupplyInfo::GetCollectableCount(int id) const {
  switch (id) {
    case Goods::FRUIT: return fruit;
    case Goods::PIG: return pig;
    case Goods::ROAST: return bbq;
    case Goods::FISH: return fish;
    case Goods::FROZEN_FISH: return frozenFish;
    default: return OTHER_GOODS;
  }
}

FreeSupplyDatabase::FreeSupplyDatabase() { Read(columns::Load(TABLE), columns::Load(PINPOINT_TABLE)); }
FreeSupplyDatabase::FreeSupplyDatabase(std::string_view suppliesText, std::string_view pinpointText) {
  Read(CSVReader::Read(suppliesText), CSVReader::Read(pinpointText));
}

void FreeSupplyDatabase::Read(const std::vector<Row>& supplies, const std::vector<Row>& pinpoint) {
  using namespace columns;
  for (const Row& row : supplies) {
    auto world = Int(row, "world", TABLE);
    auto good = Good(row, "collectable_id", TABLE);
    auto amount = Int(row, "amount", TABLE);
    // A row lacking one of its three values is dropped whole rather than stored with a made-up
    // amount.
    if (!world || !good || !amount) continue;
    auto& goods = freeSupplies_[*world];
    auto same = std::ranges::find(goods, *good, &std::pair<int, int>::first);
    if (same != goods.end())
      same->second = *amount;  // a later row of the same good overwrites
    else
      goods.emplace_back(*good, *amount);
  }
  for (const Row& row : pinpoint) {
    auto world = Int(row, "world", PINPOINT_TABLE);
    if (!world) continue;
    auto count = [&](std::string_view column) { return Int(row, column, PINPOINT_TABLE).value_or(0); };
    // A later row for the same world replaces the whole entry. A count that gives no value becomes
    // 0, a ratio that gives none becomes 1.
    pinpointSupplies_[*world] = {
        .fruit = count("fruit_count"),
        .pig = count("pig_count"),
        .bbq = count("bbq_count"),
        .fish = count("fish_count"),
        .frozenFish = count("frozen_fish_count"),
        .showAddCount = Float(row, "show_add_ratio", PINPOINT_TABLE).value_or(1),
    };
  }
  // The lookups walk down to world 1, so its rows are what guarantees an answer for worlds 1 and
  // up.
  if (!freeSupplies_.contains(1)) engine::Log::Error("{}: world 1 has no rows", TABLE);
  if (!pinpointSupplies_.contains(1)) engine::Log::Error("{}: world 1 has no row", PINPOINT_TABLE);
}

int FreeSupplyDatabase::Grown(int base, int taken) {
  // A large count makes the power infinite, and infinity times zero is NaN, which the first range
  // test below would turn into INT_MAX.
  if (base == 0) return 0;  // growth of nothing, however many were taken
  // Starts from the base each time, so truncation does not add up: 10 after two supplies is
  // 13.225, giving 13, where truncating at each step would give 11 and then 12.
  float amount = std::pow(GROWTH, static_cast<float>(taken)) * static_cast<float>(base);
  // 2^31 is the first float past the int range; past it the amount saturates rather than wrapping around.
  constexpr float LIMIT = 2147483648.f;
  if (!(amount < LIMIT)) return INT_MAX;
  if (!(amount > -LIMIT)) return INT_MIN;
  return static_cast<int>(amount);
}

const std::vector<std::pair<int, int>>* FreeSupplyDatabase::BaseSupplies(int worldId) const {
  // With rows for worlds 1 and 3, world 2 gets the list of world 1 and world 8 that of world 3.
  for (int w = worldId; w >= 1; w--)
    if (auto it = freeSupplies_.find(w); it != freeSupplies_.end()) return &it->second;
  return nullptr;
}

std::vector<std::pair<const CollectableData*, int>> FreeSupplyDatabase::GetFreeSupplies(int worldId) const {
  std::vector<std::pair<const CollectableData*, int>> supplies;
  const auto* base = BaseSupplies(worldId);
  if (!base) return supplies;  // below world 1: nothing to give
  auto* goods = DatabaseCenter::Get<CollectableDatabase>();
  if (!goods) return supplies;
  for (auto& [good, amount] : *base)
    if (const CollectableData* kind = goods->GetCollectableData(good))
      supplies.emplace_back(kind, Grown(amount, freeSupplyCount_));
  return supplies;
}

FreeSupplyInfo FreeSupplyDatabase::GetPinPointSupplyData(int world) const {
  for (int w = world; w >= 1; w--)
    if (auto it = pinpointSupplies_.find(w); it != pinpointSupplies_.end()) return it->second;
  return {};  // below world 1: no pin-point goods
}

void FreeSupplyDatabase::IncreaseFreeSupplyCount() {
  if (freeSupplyCount_ < INT_MAX) freeSupplyCount_++;
}

void FreeSupplyDatabase::Save() { SaveStore::Save(KEY, engine::Json(freeSupplyCount_)); }

void FreeSupplyDatabase::Load() {
  SavedDocument saved(KEY);
  freeSupplyCount_ = saved ? saved.Int(*saved, 0, 0, "supplies taken") : 0;
}

}  // namespace tollmere
