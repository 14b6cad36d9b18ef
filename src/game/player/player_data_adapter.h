#pragma once
// Where the player's levels and power values come from: the saved progress and the power table in a normal
// world, levels fixed on the scene in the showcase world.
#include "engine/core/component.h"
#include "game/foundation/data/player_power_database.h"

namespace tollmere {

class PlayerStatusDatabase;

class IPlayerDataAdapter {
 public:
  virtual ~IPlayerDataAdapter() = default;
  virtual int GetSpeedLevel() = 0;
  virtual int GetInventoryLevel() = 0;
  virtual int GetWeaponLevel() = 0;
  virtual int IncreaseSpeedLevel() = 0;  // each returns the new level
  virtual int IncreaseInventoryLevel() = 0;
  virtual int IncreaseWeaponLevel() = 0;
  virtual int GetPowerValueInt(PlayerPowerType playerPowerType, int level) = 0;
  virtual float GetPowerValueFloat(PlayerPowerType playerPowerType, int level) = 0;
};

// Reads and raises the saved levels. Without its databases (the registry has logged why) it answers 0.
class PlayerDatabaseAdapter : public IPlayerDataAdapter {
 public:
  static constexpr int RV_BAG_BONUS = 2;  // places each bag level bought with a video adds

  PlayerDatabaseAdapter();
  int GetSpeedLevel() override;
  int GetInventoryLevel() override;
  int GetWeaponLevel() override;
  int IncreaseSpeedLevel() override;
  int IncreaseInventoryLevel() override;
  int IncreaseWeaponLevel() override;
  int GetInventoryRVLevel();
  int GetInventoryCapacity();
  // The bag's value ignores the level: it is always the saved bag level's, with the video levels on top.
  int GetPowerValueInt(PlayerPowerType playerPowerType, int level) override;
  float GetPowerValueFloat(PlayerPowerType playerPowerType, int level) override;

 private:
  PlayerStatusDatabase* playerStatusDatabase_;
  PlayerPowerDatabase* playerPowerDatabase_;
};

// The showcase world's levels: set on the scene, never raised.
class FixedPlayerDataAdapter : public engine::Component, public IPlayerDataAdapter {
 public:
  int speedLevel = 0;
  int inventoryLevel = 0;
  int weaponLevel = 0;

  int GetSpeedLevel() override { return speedLevel; }
  int GetInventoryLevel() override { return inventoryLevel; }
  int GetWeaponLevel() override { return weaponLevel; }
  int IncreaseSpeedLevel() override { return speedLevel; }
  int IncreaseInventoryLevel() override { return inventoryLevel; }
  int IncreaseWeaponLevel() override { return weaponLevel; }
  int GetPowerValueInt(PlayerPowerType playerPowerType, int level) override;
  float GetPowerValueFloat(PlayerPowerType playerPowerType, int level) override;
};

}  // namespace tollmere
