#include "game/foundation/data/player_status_database.h"

#include <climits>

#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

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
  if (!alpha || alpha->CurrentLevel() < alpha->GetLevelMax(data_.world)) return data_.world;
  if (auto* pets = DatabaseCenter::Get<PetDatabase>()) {
    int egg = pets->GetEggIdInWorld(data_.world);
    if (egg != -1) pets->ReceiveEgg(egg);
  }
  PromoteWorld();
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
  data_ = {};
  auto saved = SaveStore::Load(SAVE_ID);
  if (!saved) return;
  auto read = [&](std::string_view field, int lowest, int otherwise) {
    int64_t value = (*saved)[field].AsInt(otherwise);
    if (value < lowest || value > INT_MAX) {
      engine::Log::Warning("{}: saved {} {} is out of range, using {}", SAVE_ID, field, value, otherwise);
      return otherwise;
    }
    return static_cast<int>(value);
  };
  data_.world = read("world", 1, 1);
  data_.isIntroShown = (*saved)["isIntroShown"].AsBool(false);
  data_.speedLevel = read("speedLevel", 0, 0);
  data_.inventoryLevel = read("inventoryLevel", 0, 0);
  data_.inventoryRVLevel = read("inventoryRVLevel", 0, 0);
  data_.weaponLevel = read("weaponLevel", 0, 0);
}

}  // namespace tollmere
