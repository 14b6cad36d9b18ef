/*
 * Answers level and power questions from two databases, or from levels set on a component. The
 * database adapter forwards each call, and builds the bag's capacity from both sources: the table
 * gives the base for the saved level and the video levels add to it. The fixed adapter takes only
 * power values from the table.
 */
#include "game/player/player_data_adapter.h"

#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"

namespace tollmere {

// Both pointers are fetched once and kept, so the databases must outlive the adapter. Either may
// be null, which each method checks for itself.
PlayerDatabaseAdapter::PlayerDatabaseAdapter()
    : playerStatusDatabase_(DatabaseCenter::Get<PlayerStatusDatabase>()),
      playerPowerDatabase_(DatabaseCenter::Get<PlayerPowerDatabase>()) {}

int PlayerDatabaseAdapter::GetSpeedLevel() { return playerStatusDatabase_ ? playerStatusDatabase_->GetSpeedLevel() : 0; }
int PlayerDatabaseAdapter::GetInventoryLevel() {
  return playerStatusDatabase_ ? playerStatusDatabase_->GetInventoryLevel() : 0;
}
int PlayerDatabaseAdapter::GetWeaponLevel() {
  return playerStatusDatabase_ ? playerStatusDatabase_->GetWeaponLevel() : 0;
}
int PlayerDatabaseAdapter::GetInventoryRVLevel() {
  return playerStatusDatabase_ ? playerStatusDatabase_->GetInventoryRVLevel() : 0;
}
int PlayerDatabaseAdapter::IncreaseSpeedLevel() {
  // Without a database nothing is raised, and the 0 returned is the same answer GetSpeedLevel
  // gives.
  return playerStatusDatabase_ ? playerStatusDatabase_->IncreaseSpeedLevel() : 0;
}
int PlayerDatabaseAdapter::IncreaseInventoryLevel() {
  return playerStatusDatabase_ ? playerStatusDatabase_->IncreaseInventoryLevel() : 0;
}
int PlayerDatabaseAdapter::IncreaseWeaponLevel() {
  return playerStatusDatabase_ ? playerStatusDatabase_->IncreaseWeaponLevel() : 0;
}

int PlayerDatabaseAdapter::GetInventoryCapacity() {
  if (!playerPowerDatabase_) return 0;
  // If the table gives 10 for the saved level and the video level is 3, the capacity is 10 + 2 * 3
  // = 16.
  return playerPowerDatabase_->GetPowerValueInt(PlayerPowerType::Inventory, GetInventoryLevel()) +
         RV_BAG_BONUS * GetInventoryRVLevel();
}

int PlayerDatabaseAdapter::GetPowerValueInt(PlayerPowerType playerPowerType, int level) {
  if (playerPowerType == PlayerPowerType::Inventory) return GetInventoryCapacity();
  return playerPowerDatabase_ ? playerPowerDatabase_->GetPowerValueInt(playerPowerType, level) : 0;
}

float PlayerDatabaseAdapter::GetPowerValueFloat(PlayerPowerType playerPowerType, int level) {
  return playerPowerDatabase_ ? playerPowerDatabase_->GetPowerValueFloat(playerPowerType, level) : 0;
}

int FixedPlayerDataAdapter::GetPowerValueInt(PlayerPowerType playerPowerType, int level) {
  // Looked up on every call, so this component keeps no pointer. The level used is the caller's
  // argument, not one of the fields.
  auto* powers = DatabaseCenter::Get<PlayerPowerDatabase>();
  return powers ? powers->GetPowerValueInt(playerPowerType, level) : 0;
}

float FixedPlayerDataAdapter::GetPowerValueFloat(PlayerPowerType playerPowerType, int level) {
  auto* powers = DatabaseCenter::Get<PlayerPowerDatabase>();
  return powers ? powers->GetPowerValueFloat(playerPowerType, level) : 0;
}

}  // namespace tollmere
