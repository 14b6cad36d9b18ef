/*
 * Checks the player's saved records: progress, power levels, payments and inventories. The first
 * group saves a world and an alpha level, registers the databases that take part in a world
 * change, and asks SelectStartWorld where to begin; a world saved at its last level has to be
 * left, with its records reset and its pet given. The second group mostly builds one database at a
 * time and checks its limits, or what is left after a restart.
 */
#include "game/foundation/data/player_status_database.h"

#include <climits>

#include "data_fixture.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/player_power_database.h"

namespace tollmere {
namespace {

// A game saved in world `world` with the alpha dragon at `alphaLevel`, world 2 having four levels.
class StartWorldTest : public DataFixture {
 protected:
  // Hides DataFixture::Saved, which reads a save, while this one prepares it. The save is written
  // before the databases are registered, so that they start from it.
  void Saved(int world, int alphaLevel) {
    Store(PlayerStatusDatabase::SAVE_ID, fmt::format(R"({{"world": {}}})", world));
    Store(AlphaDragonDatabase::SAVE_ID, std::to_string(alphaLevel));
    DatabaseCenter::Register(std::make_unique<AlphaDragonDatabase>(
        std::vector<Row>{}, Rows("world,type,level_max\n1,1,3\n2,1,4\n")));
    // The pet's world and unlock_island are both 2, the world that the tests clear.
    DatabaseCenter::Register(std::make_unique<PetDatabase>(
        "id,egg_port_name,egg_prefab_name,pet_port_name,pet_prefab_name,hatch_time,world,desc_key,name_key,tag,"
        "unlcok_rv_count,unlock_island\n2,e,E,p,P,60,2,d,n,Island,0,2\n"));
    DatabaseCenter::Register(std::make_unique<InventoryDatabase>());
    DatabaseCenter::Register(std::make_unique<PlayerPaymentDatabase>());
    DatabaseCenter::Register(std::make_unique<EggMerchantDatabase>());
    DatabaseCenter::Register(std::make_unique<FreeSupplyDatabase>("", ""));
    DatabaseCenter::Register(std::make_unique<InvasionDatabase>(""));
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    // From here on each record gets something other than its reset value, so that a reset can be
    // told from a record that was never touched.
    DatabaseCenter::Get<InventoryDatabase>()->UpdateInventory(0, {1, 1, 0});
    DatabaseCenter::Get<PlayerPaymentDatabase>()->Pay(201, 0, 5);
    DatabaseCenter::Get<EggMerchantDatabase>()->SetEggPurchaseCount(2);
    DatabaseCenter::Get<FreeSupplyDatabase>()->IncreaseFreeSupplyCount();
    DatabaseCenter::Get<InvasionDatabase>()->OnInvasionFired();
  }
  PlayerStatusDatabase& Status() { return *DatabaseCenter::Get<PlayerStatusDatabase>(); }
  // True when the five records filled above are empty or zero and the alpha dragon is back at
  // level 0.
  bool PerWorldRecordsCleared() {
    return DatabaseCenter::Get<InventoryDatabase>()->GetInventory(0).empty() &&
           DatabaseCenter::Get<PlayerPaymentDatabase>()->GetPaidAmount(uint64_t{201}, 0) == 0 &&
           DatabaseCenter::Get<EggMerchantDatabase>()->EggPurchaseCount() == 0 &&
           DatabaseCenter::Get<FreeSupplyDatabase>()->FreeSupplyCount() == 0 &&
           DatabaseCenter::Get<InvasionDatabase>()->InvasionCountInCurrentWorld() == 0 &&
           DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel() == 0;
  }
};

TEST_F(StartWorldTest, AWorldBelowItsLastLevelIsPlayedOn) {
  Saved(2, 3);
  EXPECT_EQ(Status().SelectStartWorld(), 2) << "level 3 of 4 is not a clear";
  EXPECT_FALSE(PerWorldRecordsCleared());
}

TEST_F(StartWorldTest, AnInterruptedClearIsFinishedOnceWithThePetEgg) {
  // Level 4 is the level_max of world 2, yet the saved world is still 2: the last level was
  // reached, but the move to world 3 was not saved.
  Saved(2, 4);
  EXPECT_EQ(Status().SelectStartWorld(), 3);
  EXPECT_TRUE(PerWorldRecordsCleared());
  EXPECT_FALSE(Status().IsIntroShown());
  EXPECT_EQ(DatabaseCenter::Get<PetDatabase>()->GetPetData(2)->state, PetState::Egg);
  // The first call left the alpha dragon at level 0, so world 3 does not count as cleared and
  // stays the start.
  EXPECT_EQ(Status().SelectStartWorld(), 3) << "a second call changes nothing";
}

TEST_F(StartWorldTest, ASavedWorldBelowOneStartsAtOne) {
  Saved(0, 0);
  EXPECT_EQ(Status().GetWorld(), 1);
  EXPECT_TRUE(Has(warnings, "world"));
}

class PlayerTest : public DataFixture {};

TEST_F(PlayerTest, ProgressSurvivesARestartAndEachRaiseIsHeard) {
  PlayerStatusDatabase status;
  status.Load();
  EXPECT_EQ(status.Data(), PlayerProgressData{});
  engine::Lifetime owner;
  int heard = 0;
  // The subject passes no value, just the fact that a level rose, so the test counts the calls.
  status.OnLevelChangeSubject().Subscribe(owner, [&](engine::Unit) { heard++; });
  EXPECT_EQ(status.IncreaseSpeedLevel(), 1);
  status.IncreaseInventoryRVLevel();
  status.SetIntroShown();
  status.PromoteWorld();
  status.Save();
  // The speed and inventory levels were raised once each; showing the intro and promoting the
  // world are not counted.
  EXPECT_EQ(heard, 2);
  Restart();
  PlayerStatusDatabase again;
  again.Load();
  EXPECT_EQ(again.Data(), (PlayerProgressData{.world = 2, .speedLevel = 1, .inventoryRVLevel = 1}));
}

TEST_F(PlayerTest, PowerLevelsAreClampedAndConvertedAsAsked) {
  PlayerPowerDatabase powers(Rows("type,level,value\n2,0,5\n2,1,5.5\n2,2,2.7\n"));
  struct Case {
    int level;
    int asInt;
    float asFloat;
  } cases[] = {{-1, 5, 5}, {1, 5, 5.5f}, {2, 2, 2.7f}, {99, 2, 2.7f}};
  for (auto& c : cases) {
    EXPECT_EQ(powers.GetPowerValueInt(PlayerPowerType::Speed, c.level), c.asInt) << c.level;
    EXPECT_FLOAT_EQ(powers.GetPowerValueFloat(PlayerPowerType::Speed, c.level), c.asFloat) << c.level;
  }
}

TEST_F(PlayerTest, APowerLevelOutOfStepIsAProblem) {
  // The levels of a type have to follow one another from 0; here 2 comes straight after 0.
  PlayerPowerDatabase powers(Rows("type,level,value\n1,0,10\n1,2,20\n"));
  EXPECT_TRUE(Has(errors, "player_power_data: line 3, column 2"));
}

TEST_F(PlayerTest, PaymentsAddUpSaturateAndComeBack) {
  PlayerPaymentDatabase payments;
  payments.Pay(30100, 3, 5);
  payments.Pay(30100, 3, 5);
  EXPECT_EQ(payments.GetPaidAmount(uint64_t{30100}, 3), 10);
  // The signed and the unsigned form of an id lead to the same record.
  EXPECT_EQ(payments.GetPaidAmount(int32_t{30100}, 3), 10);
  payments.Pay(99001, 0, INT_MAX);
  // Twice INT_MAX does not fit in an int, so the total stops at INT_MAX instead of wrapping round.
  payments.Pay(99001, 0, INT_MAX);
  EXPECT_EQ(payments.GetPaidAmount(uint64_t{99001}, 0), INT_MAX);
  payments.Save();
  Restart();
  PlayerPaymentDatabase again;
  again.Load();
  EXPECT_EQ(again.GetPaidAmount(uint64_t{30100}, 3), 10);
  // Clears the one id; the saturated total of 99001 stays as it was loaded.
  again.ResetSpecific(30100);
  EXPECT_EQ(again.GetPaidAmount(uint64_t{30100}, 3), 0);
  EXPECT_EQ(again.GetPaidAmount(uint64_t{99001}, 0), INT_MAX);
}

TEST_F(PlayerTest, InventoriesAreLiveAndAnEmptyOneIsStillSaved) {
  InventoryDatabase inventories;
  // The reference is taken before the first update and has to show the new contents afterwards, so
  // callers may hold on to it and an update must write into the same vector.
  const std::vector<int>& bag = inventories.GetInventory(0);
  inventories.UpdateInventory(0, {0, 0, 1});
  EXPECT_EQ(bag, (std::vector{0, 0, 1}));
  inventories.UpdateInventory(203019, {});
  inventories.Save();
  Restart();
  auto saved = SaveStore::Load(InventoryDatabase::SAVE_ID);
  ASSERT_TRUE(saved);
  // The id becomes a text key of the JSON object, and it is there although its inventory is empty.
  EXPECT_TRUE((*saved).Has("203019"));
  InventoryDatabase again;
  again.Load();
  EXPECT_EQ(again.GetInventory(0), (std::vector{0, 0, 1}));
}

}  // namespace
}  // namespace tollmere
