#pragma once
// The work places' values by kind and level, the slots each alpha level adds, and the open slots of each
// kind in the current world (saved; recomputed at every world start).
#include <map>
#include <string_view>
#include <vector>

#include "engine/reactive/observable.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/worker_dragon_database.h"

namespace tollmere {

// One kind at one level: the level is the number of open slots for the capacities and regrowth, and the
// number of dragons for the attack interval.
struct DragonWorkPlaceData {
  int objectCapacity = 0;
  int stackCapacity = 0;
  int regenCount = 0;
  float regenFrequency = 0;            // seconds, while the player is in the zone
  float regenFrequency_playerOut = 0;  // seconds, while the player is away
  float attackFrequency = 0;           // seconds
  float slowMax = 0;
  bool operator==(const DragonWorkPlaceData&) const = default;
};

struct DragonWorkPlaceExpandData {
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;  // gains one dragon slot
  bool isTransport = false;  // the result bubble shows the transport icon
};

struct WorkPlaceStockLevel {
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;
  int level = 0;
  bool operator==(const WorkPlaceStockLevel&) const = default;
};

class DragonWorkPlaceDatabase : public WritableDatabase {
 public:
  using Dependencies = DependsOn<WorkerDragonDatabase>;
  static constexpr std::string_view SAVE_ID_LEVEL = "work_place_levels";
  static constexpr std::string_view TABLE = "Tables/workplace_data";
  static constexpr std::string_view EXPAND_TABLE = "Tables/level_expand_data";
  static constexpr float FASTER_REGEN_PLAYER_OUT = 1.5f;

  DragonWorkPlaceDatabase();
  DragonWorkPlaceDatabase(WorkerDragonDatabase& workers, const std::vector<Row>& rows,
                          const std::vector<Row>& expandRows);

  static bool StartWithDragon(DragonWorkPlaceType type);
  // The row at the level, or at the nearest lower level with one; an empty record (logged) when none is below.
  DragonWorkPlaceData GetWorkPlaceData(DragonWorkPlaceType type, int level) const;
  float GetAttackFrequency(DragonWorkPlaceType type, int dragonCount) const {
    return GetWorkPlaceData(type, dragonCount).attackFrequency;
  }
  int GetWorkPlaceOpenSlotCount(DragonWorkPlaceType type);
  int IncreaseWorkPlaceSlotCount(DragonWorkPlaceType type);
  void SetLevelMax(DragonWorkPlaceType type, int max) { openSlotCounts_[type] = max; }
  int GetStockBonus(DragonWorkPlaceType type) const {
    return workers_ ? workers_->GetIntPowerValue(WorkerPowerType::StockBonus, type) : 0;
  }
  // A worker upgrade raises the stock bonus too (it follows the AttackSpeed level), so the stock grows at once.
  engine::Observable<WorkPlaceStockLevel> OnStockLevelUp() const;

  DragonWorkPlaceType GetLevelExpansionData(int world, int alphaLevel) const;
  bool IsLevelExpansionTransport(int world, int alphaLevel) const;
  const std::map<int, std::map<int, DragonWorkPlaceExpandData>>& Expansions() const { return expandDictionary_; }
  bool HasRows(DragonWorkPlaceType type) const { return dataDictionary_.contains(type); }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, const std::vector<Row>& expandRows);
  WorkerDragonDatabase* workers_;
  std::map<DragonWorkPlaceType, std::map<int, DragonWorkPlaceData>> dataDictionary_;
  std::map<int, std::map<int, DragonWorkPlaceExpandData>> expandDictionary_;
  std::map<DragonWorkPlaceType, int> openSlotCounts_;
};

}  // namespace tollmere
