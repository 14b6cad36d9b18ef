#pragma once
// What the upgrade merchant offers in each world, and which upgrades were bought. An upgrade stays on offer
// in later worlds until it is bought.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

enum class UpgradeType { Inventory = 1, Speed = 2, Weapon = 3, Worker = 5, Transporter = 6 };

struct UpgradeData {
  int id = 0;
  UpgradeType upgradeType = UpgradeType::Speed;
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;  // whose dragons a worker or transporter upgrade raises
  bool operator==(const UpgradeData&) const = default;
};

struct UpgradeResources {
  std::string completePopUpName;  // the result pop-up shown after buying
  std::string shortDescriptionKey;
  std::string icon;  // sprite path in the UI atlas
};

class UpgradeMerchantDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_KEY = "upgrade_merchant_data";
  static constexpr std::string_view TABLE = "Tables/upgrade_merchant_data";
  static constexpr std::string_view ICON_ATLAS = "UIAtlas";

  UpgradeMerchantDatabase();
  explicit UpgradeMerchantDatabase(std::string_view tableText);

  std::vector<UpgradeData> GetUpgradeDatas(int currentWorld) const;
  void MarkUpgradeSoldOut(int upgradeId) { soldOut_.insert(upgradeId); }
  bool IsSoldOut(int upgradeId) const { return soldOut_.contains(upgradeId); }
  // Null, with an error, for an id without a row.
  const UpgradeResources* GetUpgradeResources(int upgradeId) const;
  std::string GetPopUpName(int upgradeId) const;
  // Every upgrade of the table, by the world it is first offered in.
  const std::map<int, std::vector<UpgradeData>>& ByWorld() const { return upgradeDatas_; }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::map<int, std::vector<UpgradeData>> upgradeDatas_;
  std::map<int, UpgradeResources> upgradeResources_;
  std::set<int> soldOut_;
};

}  // namespace tollmere
