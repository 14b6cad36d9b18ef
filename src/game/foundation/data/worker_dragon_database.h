#pragma once
// Worker and transporter upgrade levels per work-place kind (saved; they carry over from world to world) and
// the power value of each level.
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/reactive/subject.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

// Only AttackSpeed and T_Speed have levels of their own: StockBonus follows AttackSpeed, T_StackAmount T_Speed.
enum class WorkerPowerType { AttackSpeed = 0, StockBonus = 1, T_Speed = 2, T_StackAmount = 3 };

struct WorkerDragonLevelUpPayload {
  WorkerPowerType powerType = WorkerPowerType::AttackSpeed;
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;
  int level = 0;
  bool operator==(const WorkerDragonLevelUpPayload&) const = default;
  auto operator<=>(const WorkerDragonLevelUpPayload&) const = default;
};

class WorkerDragonDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_KEY_V2 = "worker_dragon_data_v2";
  static constexpr std::string_view TABLE = "Tables/worker_power_data";

  WorkerDragonDatabase();
  explicit WorkerDragonDatabase(const std::vector<Row>& rows);

  void WorkerLevelUp(DragonWorkPlaceType kind) { LevelUp(kind, WorkerPowerType::AttackSpeed); }
  void TransporterLevelUp(DragonWorkPlaceType kind) { LevelUp(kind, WorkerPowerType::T_Speed); }
  void LevelUp(DragonWorkPlaceType kind, WorkerPowerType power);
  int GetPowerLevel(WorkerPowerType power, DragonWorkPlaceType kind);
  // The value at the power's level, or at the nearest lower level with a row; 0 when none is below.
  int GetIntPowerValue(WorkerPowerType power, DragonWorkPlaceType kind);
  float GetFloatPowerValue(WorkerPowerType power, DragonWorkPlaceType kind);
  // Level-ups of AttackSpeed and T_Speed, with the new level.
  engine::Observable<WorkerDragonLevelUpPayload> OnLevelUp() const { return onLevelUp_; }
  const std::map<WorkerDragonLevelUpPayload, int>& IntValues() const { return intValues_; }
  const std::map<WorkerDragonLevelUpPayload, float>& FloatValues() const { return floatValues_; }

  void Save() override;
  void Load() override;

 private:
  void PrepareLevelData(DragonWorkPlaceType kind, WorkerPowerType power);
  template <class V>
  V ValueAtOrBelow(const std::map<WorkerDragonLevelUpPayload, V>& values, WorkerPowerType power,
                   DragonWorkPlaceType kind);
  engine::Subject<WorkerDragonLevelUpPayload> onLevelUp_;
  std::map<DragonWorkPlaceType, std::map<WorkerPowerType, int>> levelData_;
  std::map<WorkerDragonLevelUpPayload, int> intValues_;
  std::map<WorkerDragonLevelUpPayload, float> floatValues_;
};

}  // namespace tollmere
