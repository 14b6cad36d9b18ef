/*
 * Loads and saves three separate records: the number of eggs bought, the ids of sold-out upgrades,
 * and the player's gems with the state of each world's trader. The upgrade and gem databases also
 * read a fixed table at construction. Their lookups by world draw on earlier worlds too, either by
 * gathering their rows or by falling back to them. Where a gem change notifies subscribers, the
 * data is changed first, so they see the new value.
 */
#include <charconv>

#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

// Eggs bought.

void EggMerchantDatabase::Save() { SaveStore::Save(SAVE_KEY, engine::Json(count_)); }

// The record is a bare number, not an object; no record means 0 eggs.
void EggMerchantDatabase::Load() {
  SavedDocument saved(SAVE_KEY);
  count_ = saved ? saved.Int(*saved, 0, 0, "eggs bought") : 0;
}

// Upgrades.

namespace {
std::optional<UpgradeType> UpgradeTypeNamed(std::string_view name) {
  if (name == "Inventory") return UpgradeType::Inventory;
  if (name == "Speed") return UpgradeType::Speed;
  if (name == "Weapon") return UpgradeType::Weapon;
  if (name == "Worker") return UpgradeType::Worker;
  if (name == "Transporter") return UpgradeType::Transporter;
  return std::nullopt;
}
}  // namespace

UpgradeMerchantDatabase::UpgradeMerchantDatabase() { Read(columns::Load(TABLE), TABLE); }
UpgradeMerchantDatabase::UpgradeMerchantDatabase(std::string_view tableText) {
  Read(CSVReader::Read(tableText), TABLE);
}

// Splits each row in two: what decides the offer goes under its world, the texts and the icon go
// under the upgrade id. A row needs a known type, a world and an id; the other cells have
// fallbacks.
void UpgradeMerchantDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto typeText = Text(row, "upgrade_type", file);
    auto placeText = Text(row, "workplace_type", file);
    auto world = Int(row, "world", file);
    auto id = Int(row, "id", file);
    auto popUp = Text(row, "popup_name", file);
    auto icon = Text(row, "icon_name", file);
    auto desc = Text(row, "short_desc_key", file);
    if (!typeText || !world || !id) continue;
    auto type = UpgradeTypeNamed(*typeText);
    if (!type) {
      engine::Log::Warning("{}: line {}: upgrade type '{}' names nothing; the row is skipped", file, row.line,
                           *typeText);
      continue;
    }
    // An absent cell and an unknown name both end as None, so the upgrade is still offered, only
    // without a work place.
    auto place = DragonWorkPlaceTypeNamed(placeText.value_or("None")).value_or(DragonWorkPlaceType::None);
    upgradeDatas_[*world].push_back({*id, *type, place});
    upgradeResources_[*id] = {
        .completePopUpName = popUp.value_or(""),
        .shortDescriptionKey = desc.value_or(""),
        .icon = fmt::format("{}/{}", ICON_ATLAS, icon.value_or("")),
    };
  }
}

// Gathers the unsold upgrades from world 1 up to the current one, so leftovers of earlier worlds
// stay on offer: in world 2 the rows of 1 and 2 count, those of 0 and 3 do not.
std::vector<UpgradeData> UpgradeMerchantDatabase::GetUpgradeDatas(int currentWorld) const {
  std::vector<UpgradeData> offered;
  for (auto& [world, upgrades] : upgradeDatas_) {
    if (world < 1 || world > currentWorld) continue;
    for (const UpgradeData& upgrade : upgrades)
      if (!soldOut_.contains(upgrade.id)) offered.push_back(upgrade);
  }
  return offered;
}

// The pointer leads into this database's own map and must not outlive it. An unknown id logs an
// error and gives null, which callers have to check.
const UpgradeResources* UpgradeMerchantDatabase::GetUpgradeResources(int upgradeId) const {
  auto it = upgradeResources_.find(upgradeId);
  if (it != upgradeResources_.end()) return &it->second;
  engine::Log::Error("No upgrade {}", upgradeId);
  return nullptr;
}

std::string UpgradeMerchantDatabase::GetPopUpName(int upgradeId) const {
  const UpgradeResources* resources = GetUpgradeResources(upgradeId);
  return resources ? resources->completePopUpName : std::string();
}

void UpgradeMerchantDatabase::Save() {
  engine::Json ids = engine::Json::MakeArray();
  for (int id : soldOut_) ids.Push(id);
  SaveStore::Save(SAVE_KEY, std::move(ids));
}

void UpgradeMerchantDatabase::Load() {
  soldOut_.clear();
  SavedDocument saved(SAVE_KEY);
  if (!saved) return;
  for (const engine::Json& id : saved.Array(*saved, "the sold-out upgrades").Elements())
    if (int upgrade = saved.Int(id, 0, -1, "sold-out upgrade"); upgrade >= 0) soldOut_.insert(upgrade);
}

// Gems.

MetaGoodDatabase::MetaGoodDatabase() { Read(columns::Load(TABLE), TABLE); }
MetaGoodDatabase::MetaGoodDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void MetaGoodDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto world = Int(row, "world", file);
    if (!world) continue;
    // A later row for the same world replaces the earlier one. A missing ratio becomes 1, which as
    // a factor changes nothing.
    tradeData_[*world] = {
        .reward = Int(row, "reward", file).value_or(0),
        .maxTrade = Int(row, "maxTrade", file).value_or(0),
        .defaultRequest = Int(row, "defaultRequest", file).value_or(0),
        .requestRatio = Float(row, "requestRatio", file).value_or(1),
        .requestCollectables = GoodList(row, "collectable", file),
    };
  }
  // GetMetaGoodTradeData walks down towards world 1, so this row is the last resort for every
  // world without a nearer one.
  if (!tradeData_.contains(1)) engine::Log::Error("{}: world 1 has no row", file);
}

// A negative amount spends: 3 held and -5 added leaves -2. hasGood is set before subscribers are
// told and is not cleared when the count drops again.
void MetaGoodDatabase::AddMetaGoodCount(int addCount) {
  data_.count += addCount;  // spending may go below 0: the spenders check the balance first
  if (data_.count > 0) data_.hasGood = true;
  onChangeCount_.OnNext(data_.count);
  Save();
}

void MetaGoodDatabase::SetShowRVCount(int rvCount) {
  data_.showRVCount = rvCount;
  onChangeRVCount_.OnNext();
  Save();
}

// Does not save; the new time reaches the record with the next Save.
void MetaGoodDatabase::UpdateGetRVMetaTime(int64_t time) {
  data_.lastRVTime = time;
  onChangeLastRVTime_.OnNext();
}

void MetaGoodDatabase::SetTradeLevel(int world, int level) {
  data_.tradeState[world].level = level;
  Save();
}

// Changes memory only, and gives a world without a state yet a new one at level 1. The next Save
// writes it.
void MetaGoodDatabase::SetTradeDiscount(int world, float discount) { data_.tradeState[world].discount = discount; }

// The nearest row at or below the world wins: with rows for 1 and 4, world 3 uses row 1 and world
// 9 uses row 4.
MetaGoodTradeData MetaGoodDatabase::GetMetaGoodTradeData(int worldId) const {
  for (int w = worldId; w >= 1; w--)
    if (auto it = tradeData_.find(w); it != tradeData_.end()) return it->second;
  // Below world 1 the first world's trader stands in.
  return tradeData_.empty() ? MetaGoodTradeData{} : tradeData_.begin()->second;
}

void MetaGoodDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  document["count"] = data_.count;
  document["lastRVTime"] = engine::Json::Date(data_.lastRVTime);
  document["hasGood"] = data_.hasGood;
  document["showRVCount"] = data_.showRVCount;
  engine::Json states = engine::Json::MakeObject();
  for (auto& [world, state] : data_.tradeState) {
    engine::Json s = engine::Json::MakeObject();
    s["level"] = state.level;
    s["discount"] = state.discount;
    states[std::to_string(world)] = std::move(s);
  }
  document["tradeState"] = std::move(states);
  SaveStore::Save(SAVE_KEY, std::move(document));
}

void MetaGoodDatabase::Load() {
  // Defaults come first, so without a record nothing of the earlier data remains.
  data_ = {};
  if (SavedDocument saved(SAVE_KEY); saved) {
    const engine::Json& d = saved.Object(*saved, "the trader", {"count", "lastRVTime", "hasGood", "showRVCount", "tradeState"});
    data_.count = saved.Int(d["count"], std::numeric_limits<int>::min(), 0, "count");  // spending may go below 0
    data_.lastRVTime = saved.Date(d["lastRVTime"], MIN_DATE_TIME, "lastRVTime");
    data_.hasGood = saved.Bool(d["hasGood"], false, "hasGood");
    data_.showRVCount = saved.Int(d["showRVCount"], 0, 0, "showRVCount");
    for (auto& [key, state] : saved.Object(d["tradeState"], "tradeState").Members()) {
      auto world = saved.Key<int>(key, "trader world");
      if (!world) continue;
      const engine::Json& trade = saved.Object(state, fmt::format("trader {}", key), {"level", "discount"});
      data_.tradeState[*world] = {saved.Int(trade["level"], 1, 1, "trader level"),
                                  saved.Float(trade["discount"], -std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0,
                                              "trader discount")};
    }
  }
  // Runs with or without a record, so subscribers do not keep showing a count from before the
  // load.
  onChangeCount_.OnNext(data_.count);
}

}  // namespace tollmere
