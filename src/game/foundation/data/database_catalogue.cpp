// The game's databases in the order they are declared; dependencies move a few to the back.
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/biome_database.h"
#include "game/foundation/data/block_bird_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/level_up_reward_database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/monster_database.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/player_power_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/foundation/data/treasure_box_database.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/data/worker_dragon_database.h"

namespace tollmere {

// Builds the start-up queue of databases and hands it back without making one. Each Add call
// stores a name, the dependency types and a function that will construct and register the
// database, so tables are read and saves loaded when the caller runs Load on the result. Add
// returns the same loader, which makes the order of the chain the order of the queue. For a type
// that is not in the chain and not registered elsewhere, DatabaseCenter::Get logs an error and
// returns null.
DatabaseLoader DatabaseLoader::Game() {
  DatabaseLoader loader;
  // DragonSlotDatabase depends on DragonWorkPlaceDatabase, which stands right behind it here. On
  // its first turn the work places are not registered yet, so it moves behind WorkerDragonDatabase
  // and is made on a later turn.
  loader.Add<AlphaDragonDatabase>()
      .Add<AlphaDragonLevelUpRewardDatabase>()
      .Add<BiomeDatabase>()
      .Add<BlockBirdDatabase>()
      .Add<CollectableDatabase>()
      .Add<DragonSlotDatabase>()
      .Add<DragonWorkPlaceDatabase>()
      .Add<DragonWorkPlaceRevealDatabase>()
      .Add<EfficiencyBuffDataBase>()
      .Add<EggMerchantDatabase>()
      .Add<FreeSupplyDatabase>()
      .Add<HeadStartDatabase>()
      .Add<InvasionDatabase>()
      .Add<InventoryDatabase>()
      .Add<MetaGoodDatabase>()
      .Add<MonsterDatabase>()
      .Add<PetAbilityDatabase>()
      .Add<PetDatabase>()
      .Add<PlayerPaymentDatabase>()
      .Add<PlayerPowerDatabase>()
      .Add<PlayerStatusDatabase>()
      .Add<RVTicketDatabase>()
      .Add<RequirementDatabase>()
      .Add<SkinDatabase>()
      .Add<TreasureBoxDatabase>()
      .Add<UpgradeMerchantDatabase>()
      .Add<WorkerDragonDatabase>();
  return loader;
}

}  // namespace tollmere
