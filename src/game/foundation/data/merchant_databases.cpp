#include <charconv>

#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

// Eggs bought.

void EggMerchantDatabase::Save() { SaveStore::Save(SAVE_KEY, engine::Json(count_)); }

void EggMerchantDatabase::Load() {
  count_ = 0;
  if (auto saved = SaveStore::Load(SAVE_KEY)) {
    int64_t count = saved->AsInt(0);
    if (count < 0 || count > INT32_MAX) {
      engine::Log::Warning("{}: saved count {} is out of range; starting from 0", SAVE_KEY, count);
      count = 0;
    }
    count_ = static_cast<int>(count);
  }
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
    auto place = DragonWorkPlaceTypeNamed(placeText.value_or("None")).value_or(DragonWorkPlaceType::None);
    upgradeDatas_[*world].push_back({*id, *type, place});
    upgradeResources_[*id] = {
        .completePopUpName = popUp.value_or(""),
        .shortDescriptionKey = desc.value_or(""),
        .icon = fmt::format("{}/{}", ICON_ATLAS, icon.value_or("")),
    };
  }
}

std::vector<UpgradeData> UpgradeMerchantDatabase::GetUpgradeDatas(int currentWorld) const {
  std::vector<UpgradeData> offered;
  for (auto& [world, upgrades] : upgradeDatas_) {
    if (world < 1 || world > currentWorld) continue;
    for (const UpgradeData& upgrade : upgrades)
      if (!soldOut_.contains(upgrade.id)) offered.push_back(upgrade);
  }
  return offered;
}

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
  if (auto saved = SaveStore::Load(SAVE_KEY))
    for (const engine::Json& id : saved->Elements())
      if (id.IsNumber()) soldOut_.insert(static_cast<int>(id.AsInt()));
}

// Gems.

MetaGoodDatabase::MetaGoodDatabase() { Read(columns::Load(TABLE), TABLE); }
MetaGoodDatabase::MetaGoodDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void MetaGoodDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto world = Int(row, "world", file);
    if (!world) continue;
    tradeData_[*world] = {
        .reward = Int(row, "reward", file).value_or(0),
        .maxTrade = Int(row, "maxTrade", file).value_or(0),
        .defaultRequest = Int(row, "defaultRequest", file).value_or(0),
        .requestRatio = Float(row, "requestRatio", file).value_or(1),
        .requestCollectables = GoodList(row, "collectable", file),
    };
  }
  if (!tradeData_.contains(1)) engine::Log::Error("{}: world 1 has no row", file);
}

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

void MetaGoodDatabase::UpdateGetRVMetaTime(int64_t time) {
  data_.lastRVTime = time;
  onChangeLastRVTime_.OnNext();
}

void MetaGoodDatabase::SetTradeLevel(int world, int level) {
  data_.tradeState[world].level = level;
  Save();
}

void MetaGoodDatabase::SetTradeDiscount(int world, float discount) { data_.tradeState[world].discount = discount; }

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
  data_ = {};
  if (auto saved = SaveStore::Load(SAVE_KEY)) {
    const engine::Json& d = *saved;
    data_.count = static_cast<int>(d["count"].AsInt(0));
    data_.lastRVTime = d["lastRVTime"].AsDate(MIN_DATE_TIME);
    data_.hasGood = d["hasGood"].AsBool(false);
    data_.showRVCount = static_cast<int>(d["showRVCount"].AsInt(0));
    for (auto& [key, state] : d["tradeState"].Members()) {
      int world = 0;
      auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), world);
      if (error != std::errc() || end != key.data() + key.size()) {
        engine::Log::Warning("{}: '{}' is not a world; its trader state is dropped", SAVE_KEY, key);
        continue;
      }
      data_.tradeState[world] = {static_cast<int>(state["level"].AsInt(1)), state["discount"].AsFloat(0)};
    }
  }
  onChangeCount_.OnNext(data_.count);
}

}  // namespace tollmere
