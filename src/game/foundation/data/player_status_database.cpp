/*
 * Keeps the player's world and bought levels, and at start moves on a player whose world was
 * already finished. Bought levels rise through one shared helper that tells subscribers, while a
 * change of world clears the intro flag. The start step needs the other databases' loaded values
 * and changes them in memory only; it saves nothing itself.
 */
#include "game/foundation/data/player_status_database.h"

#include <climits>

#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

// Subscribers are told after the change, so the getters already give them the new level. At
// INT_MAX the level stays, yet they are still told.
int PlayerStatusDatabase::Raise(int& level) {
  if (level < INT_MAX) level++;
  onLevelChangeSubject_.OnNext();
  return level;
}

void PlayerStatusDatabase::PromoteWorld() {
  if (data_.world < INT_MAX) data_.world++;
  data_.isIntroShown = false;
}

void PlayerStatusDatabase::ForceSetWorld(int world) {
  data_.world = world < 1 ? 1 : world;
  data_.isIntroShown = false;
}

int PlayerStatusDatabase::SelectStartWorld() {
  auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
  // An unfinished world returns here with nothing changed.
  if (!alpha || alpha->CurrentLevel() < alpha->GetLevelMax(data_.world)) return data_.world;
  if (auto* pets = DatabaseCenter::Get<PetDatabase>()) {
    // The egg belongs to the finished world, so it is looked up before PromoteWorld changes
    // data_.world. A world without an Island pet gives -1.
    int egg = pets->GetEggIdInWorld(data_.world);
    if (egg != -1) pets->ReceiveEgg(egg);
  }
  PromoteWorld();
  // Left at the old level, the alpha dragon could pass the check above again at the next start and
  // skip a world.
  alpha->ResetLevel();
  if (auto* inventories = DatabaseCenter::Get<InventoryDatabase>()) inventories->ClearInventory();
  if (auto* supply = DatabaseCenter::Get<FreeSupplyDatabase>()) supply->ResetFreeSupplyCount();
  if (auto* eggs = DatabaseCenter::Get<EggMerchantDatabase>()) eggs->ResetCount();
  if (auto* payments = DatabaseCenter::Get<PlayerPaymentDatabase>()) payments->Reset();
  if (auto* invasions = DatabaseCenter::Get<InvasionDatabase>()) invasions->ResetInvasionCount();
  return data_.world;
}

void PlayerStatusDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  document["world"] = data_.world;
  document["isIntroShown"] = data_.isIntroShown;
  document["speedLevel"] = data_.speedLevel;
  document["inventoryLevel"] = data_.inventoryLevel;
  document["inventoryRVLevel"] = data_.inventoryRVLevel;
  document["weaponLevel"] = data_.weaponLevel;
  SaveStore::Save(SAVE_ID, std::move(document));
}

void PlayerStatusDatabase::Load() {
  // Without a save the player starts at world 1 with all levels 0. Loading does not notify level
  // subscribers.
  data_ = {};
  SavedDocument saved(SAVE_ID);
  if (!saved) return;
  const engine::Json& d = saved.Object(
      *saved, "the progress",
      {"world", "isIntroShown", "speedLevel", "inventoryLevel", "inventoryRVLevel", "weaponLevel"});
  // Worlds past the last island repeat, but no player plays this many: a larger one is not a world.
  constexpr int MOST_WORLDS = 9999;
  // Both 0 and 10000 fall outside the range and read as world 1.
  data_.world = static_cast<int>(saved.Int(d["world"], 1, MOST_WORLDS, 1, "world"));
  data_.isIntroShown = saved.Bool(d["isIntroShown"], false, "isIntroShown");
  data_.speedLevel = saved.Int(d["speedLevel"], 0, 0, "speedLevel");
  data_.inventoryLevel = saved.Int(d["inventoryLevel"], 0, 0, "inventoryLevel");
  data_.inventoryRVLevel = saved.Int(d["inventoryRVLevel"], 0, 0, "inventoryRVLevel");
  data_.weaponLevel = saved.Int(d["weaponLevel"], 0, 0, "weaponLevel");
}

}  // namespace tollmere
