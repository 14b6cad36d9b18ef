#pragma once
// The free supply drops of each world, which grow with every supply taken in the world, and the pin-point
// supply amounts.
#include <map>
#include <utility>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

struct CollectableData;

// One world's pin-point supply: the base amount per good and the growth ratio.
struct FreeSupplyInfo {
  static constexpr int OTHER_GOODS = 10;
  int fruit = 0;
  int pig = 0;
  int bbq = 0;
  int fish = 0;
  int frozenFish = 0;
  float showAddCount = 0;
  int GetCollectableCount(int id) const;
  bool operator==(const FreeSupplyInfo&) const = default;
};

class FreeSupplyDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view KEY = "free_supply_count";
  static constexpr std::string_view TABLE = "Tables/free_supply_data";
  static constexpr std::string_view PINPOINT_TABLE = "Tables/free_supply_pinpoint_data";
  static constexpr int RV_PLACEMENT_ID = 3001;
  static constexpr std::string_view RV_PLACEMENT = "rv_supply";
  static constexpr float GROWTH = 1.15f;  // each supply taken in a world makes the next this much larger

  FreeSupplyDatabase();
  FreeSupplyDatabase(std::string_view suppliesText, std::string_view pinpointText);

  // Each good of the world's supply (in row order) with its amount for the supplies taken so far.
  std::vector<std::pair<const CollectableData*, int>> GetFreeSupplies(int worldId) const;
  // The base amounts, before growth.
  const std::vector<std::pair<int, int>>* BaseSupplies(int worldId) const;
  FreeSupplyInfo GetPinPointSupplyData(int world) const;
  int FreeSupplyCount() const { return freeSupplyCount_; }
  void IncreaseFreeSupplyCount();
  void ResetFreeSupplyCount() { freeSupplyCount_ = 0; }
  // (int)(1.15^taken x base) in single precision, held at the int range instead of wrapping.
  static int Grown(int base, int taken);

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& supplies, const std::vector<Row>& pinpoint);
  int freeSupplyCount_ = 0;
  std::map<int, std::vector<std::pair<int, int>>> freeSupplies_;  // world -> good -> base amount, in row order
  std::map<int, FreeSupplyInfo> pinpointSupplies_;
};

}  // namespace tollmere
