#pragma once
// The player's progress (saved): the world, whether its intro was shown, and the bought levels, which carry
// over from world to world.
#include <string_view>

#include "engine/reactive/subject.h"
#include "game/foundation/data/database.h"

namespace tollmere {

struct PlayerProgressData {
  int world = 1;
  bool isIntroShown = false;
  int speedLevel = 0;
  int inventoryLevel = 0;
  int inventoryRVLevel = 0;
  int weaponLevel = 0;
  bool operator==(const PlayerProgressData&) const = default;
};

class PlayerStatusDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "player_progress";

  int GetWorld() const { return data_.world; }
  bool IsIntroShown() const { return data_.isIntroShown; }
  void SetIntroShown() { data_.isIntroShown = true; }
  void PromoteWorld();
  void ForceSetWorld(int world);
  int GetSpeedLevel() const { return data_.speedLevel; }
  int GetInventoryLevel() const { return data_.inventoryLevel; }
  int GetWeaponLevel() const { return data_.weaponLevel; }
  int GetInventoryRVLevel() const { return data_.inventoryRVLevel; }
  int IncreaseSpeedLevel() { return Raise(data_.speedLevel); }
  int IncreaseInventoryLevel() { return Raise(data_.inventoryLevel); }
  int IncreaseWeaponLevel() { return Raise(data_.weaponLevel); }
  void IncreaseInventoryRVLevel() { Raise(data_.inventoryRVLevel); }
  // After each raise of a bought level.
  engine::Observable<engine::Unit> OnLevelChangeSubject() const { return onLevelChangeSubject_; }

  // Finishes a stage clear that a quit interrupted: when the saved alpha level has reached the world's last,
  // the island's pet egg is handed over, the world advances and the per-world records are cleared.
  // Returns the world to load.
  int SelectStartWorld();

  const PlayerProgressData& Data() const { return data_; }
  void Save() override;
  void Load() override;

 private:
  int Raise(int& level);
  PlayerProgressData data_;
  engine::Subject<engine::Unit> onLevelChangeSubject_;
};

}  // namespace tollmere
