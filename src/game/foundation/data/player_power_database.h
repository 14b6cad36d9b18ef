#pragma once
// The player's power values by level: bag capacity, speed and fishing time.
#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "game/foundation/data/database.h"

namespace tollmere {

enum class PlayerPowerType { Inventory = 1, Speed = 2, FishingTime = 3 };

class PlayerPowerDatabase : public Database {
 public:
  static constexpr std::string_view TABLE = "Tables/player_power_data";

  PlayerPowerDatabase();
  explicit PlayerPowerDatabase(const std::vector<Row>& rows);

  // The level is clamped into the table's range; a float reads truncated as an integer.
  int GetPowerValueInt(PlayerPowerType type, int level) const;
  float GetPowerValueFloat(PlayerPowerType type, int level) const;
  int LevelCount(PlayerPowerType type) const;

 private:
  const std::variant<int, float>* At(PlayerPowerType type, int level) const;
  std::map<PlayerPowerType, std::vector<std::variant<int, float>>> powerData_;
};

}  // namespace tollmere
