/*
 * Checks the numbers behind work places and nests, with small tables written in the test instead
 * of the shipped ones. Worker levels live in one database, and the work place database holds on to
 * it to turn a level into a stock bonus and to announce the change. Nest records are kept apart,
 * keyed by slot id, with a default that depends on the game config. Both halves also save, restart
 * and load into new objects, and feed in damaged saves to see which entries are dropped.
 */
#include "game/foundation/data/work_place_database.h"

#include "data_fixture.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/saved_value.h"

namespace tollmere {
namespace {

// Levels are left out on purpose: AttackSpeed jumps from 0 to 4, and its last row stands for
// everything above. The int row with 5.9 shows the truncation.
constexpr const char* POWERS =
    "type,workplace_type,level,value_type,value\n"
    "AttackSpeed,Pond,0,float,1\n"
    "AttackSpeed,Pond,4,float,2.5\n"
    "StockBonus,Pond,0,int,0\n"
    "StockBonus,Pond,1,int,5.9\n"
    "T_Speed,Pond,0,float,4.0\n"
    "T_StackAmount,Pond,0,int,3\n"
    "T_StackAmount,Pond,1,int,6\n";

// Level 1 has no row and the last slow_max cell is empty, which reads as 0.
constexpr const char* PLACES =
    "workplace_id,level,object_capacity,stack_capacity,regen_count,attack_freq,regen_freq,slow_max\n"
    "3,0,5,10,1,2.4,3,0.5\n"
    "3,2,7,26,1,1,1.5,\n";

class WorkPlaceTest : public DataFixture {
 protected:
  // Must stay declared before places, which is built from it: members are constructed in this
  // order and destroyed in reverse.
  WorkerDragonDatabase workers{Rows(POWERS)};
  DragonWorkPlaceDatabase places{workers, Rows(PLACES), {}};
};

// A level without a row takes the nearest lower one, so level 1 gets the data of level 0 and level
// 9 that of level 2. The fields do not follow the column order: the 3 of regen_freq stands before
// the 2.4 of attack_freq.
TEST_F(WorkPlaceTest, LevelsWalkDownAndNumberCellsTakeWholeNumbersAndEmptyCells) {
  EXPECT_TRUE(errors.empty());
  struct Case {
    int level;
    DragonWorkPlaceData expected;
  } cases[] = {
      {0, {5, 10, 1, 3, 2, 2.4f, 0.5f}},
      {1, {5, 10, 1, 3, 2, 2.4f, 0.5f}},
      {2, {7, 26, 1, 1.5f, 1, 1, 0}},
      {9, {7, 26, 1, 1.5f, 1, 1, 0}},
  };
  for (auto& c : cases) EXPECT_EQ(places.GetWorkPlaceData(DragonWorkPlaceType::Pond, c.level), c.expected) << c.level;
}

TEST_F(WorkPlaceTest, ACellOfTheWrongTypeIsReportedWithFileLineAndColumn) {
  WorkerDragonDatabase none{std::vector<Row>{}};
  DragonWorkPlaceDatabase broken{none,
                                 Rows("workplace_id,level,object_capacity,stack_capacity,regen_count,attack_freq,"
                                      "regen_freq,slow_max\n1,0,5,10,1,fast,3,0\n1,1,5.5,10,1,1,3,0\n"),
                                 {}};
  EXPECT_TRUE(Has(errors, "Tables/workplace_data: line 2, column 6"));
  EXPECT_TRUE(Has(errors, "Tables/workplace_data: line 3, column 3"));
}

TEST_F(WorkPlaceTest, AWorkerUpgradeRaisesTheStockAtOnceButATransporterUpgradeDoesNot) {
  engine::Lifetime owner;
  std::vector<WorkPlaceStockLevel> heard;
  // The subscription is tied to owner, which is declared first here together with the list the
  // callback fills.
  places.OnStockLevelUp().Subscribe(owner, [&](const WorkPlaceStockLevel& l) { heard.push_back(l); });
  EXPECT_EQ(places.GetStockBonus(DragonWorkPlaceType::Pond), 0);
  // Worker and transporter levels are separate, and the stock bonus follows the worker's.
  workers.TransporterLevelUp(DragonWorkPlaceType::Pond);
  EXPECT_TRUE(heard.empty());
  workers.WorkerLevelUp(DragonWorkPlaceType::Pond);
  // The event carries the new level, 1, and not the bonus of 5 that the level brings.
  EXPECT_EQ(heard, (std::vector<WorkPlaceStockLevel>{{DragonWorkPlaceType::Pond, 1}}));
  EXPECT_EQ(places.GetStockBonus(DragonWorkPlaceType::Pond), 5) << "an int value truncates a float cell";
}

TEST_F(WorkPlaceTest, PowersShareLevelsAndKeepTheLastRowBeyondTheTable) {
  auto pond = DragonWorkPlaceType::Pond;
  // Seven upgrades go past the last row, level 4. The level itself keeps counting to 7, and only
  // the lookup stays at the last row.
  for (int i = 0; i < 7; i++) workers.WorkerLevelUp(pond);
  EXPECT_EQ(workers.GetPowerLevel(WorkerPowerType::StockBonus, pond), 7);
  EXPECT_FLOAT_EQ(workers.GetFloatPowerValue(WorkerPowerType::AttackSpeed, pond), 2.5f);
  EXPECT_EQ(workers.GetIntPowerValue(WorkerPowerType::T_StackAmount, pond), 3) << "transporters did not level";
  workers.TransporterLevelUp(pond);
  EXPECT_EQ(workers.GetIntPowerValue(WorkerPowerType::T_StackAmount, pond), 6);
}

// A bad row costs only itself: the third row is still read and gives 1.5.
TEST_F(WorkPlaceTest, UnknownPowerOrKindNamesAreSkippedWithTheirText) {
  WorkerDragonDatabase odd{Rows("type,workplace_type,level,value_type,value\nSpeedy,Pond,0,float,1\n"
                                "AttackSpeed,Lake,0,float,1\nAttackSpeed,Pond,0,float,1.5\n")};
  EXPECT_TRUE(Has(errors, "Type invalid! Speedy"));
  EXPECT_TRUE(Has(errors, "Type invalid! Lake"));
  EXPECT_FLOAT_EQ(odd.GetFloatPowerValue(WorkerPowerType::AttackSpeed, DragonWorkPlaceType::Pond), 1.5f);
}

TEST_F(WorkPlaceTest, LevelsAndSlotCountsSurviveARestartAndBadEntriesAreDropped) {
  workers.WorkerLevelUp(DragonWorkPlaceType::Grill);
  workers.Save();
  places.IncreaseWorkPlaceSlotCount(DragonWorkPlaceType::Grill);
  places.Save();
  Restart();
  WorkerDragonDatabase workersAgain{Rows(POWERS)};
  workersAgain.Load();
  // New objects are built after the restart, so the levels can only come from the save.
  DragonWorkPlaceDatabase placesAgain{workersAgain, Rows(PLACES), {}};
  placesAgain.Load();
  EXPECT_EQ(workersAgain.GetPowerLevel(WorkerPowerType::AttackSpeed, DragonWorkPlaceType::Grill), 1);
  EXPECT_EQ(placesAgain.GetWorkPlaceOpenSlotCount(DragonWorkPlaceType::Grill), 1);
  // Three bad entries, three warnings: a negative level, which loads as 0, an unknown power and an
  // unknown kind. Loading replaces what was there, so the level 1 from before is gone.
  Store(WorkerDragonDatabase::SAVE_KEY_V2, R"({"Grill": {"AttackSpeed": -2, "Wings": 1}, "Nowhere": {}})");
  workersAgain.Load();
  EXPECT_EQ(workersAgain.GetPowerLevel(WorkerPowerType::AttackSpeed, DragonWorkPlaceType::Grill), 0);
  EXPECT_EQ(warnings.size(), 3u);
}

class DragonSlotTest : public DataFixture {
 protected:
  // The slots member is constructed before SetUp runs, so the config set here takes effect only
  // because the database consults it when asked for a slot.
  void SetUp() override {
    DataFixture::SetUp();
    GameConfig config;
    config.workPlacesStartWithDragon = {DragonWorkPlaceType::PigBarn};
    GameConfig::SetInstance(config);
  }
  // Builds the id in two steps, place first and then slot. The world is fixed at 2.
  uint64_t Slot(DragonWorkPlaceType kind, int place, int order) {
    return IdGenerator::Req::DragonSlot(IdGenerator::Req::WorkPlace(2, static_cast<int>(kind), place), order);
  }
  DragonSlotDatabase slots;
};

// The rule holds for each place of the kind: slot 0 of the second pig barn is hatched too, while
// slot 1 of the first is not.
TEST_F(DragonSlotTest, OnlyTheFirstSlotOfAKindThatStartsWithADragonIsHatched) {
  WorkerDragonDatabase workers{std::vector<Row>{}};
  DragonWorkPlaceDatabase places{workers, {}, {}};
  EXPECT_EQ(places.GetWorkPlaceOpenSlotCount(DragonWorkPlaceType::PigBarn), 1);
  EXPECT_EQ(places.GetWorkPlaceOpenSlotCount(DragonWorkPlaceType::DragonFruitFarm), 0);
  struct Case {
    uint64_t slot;
    HatchState state;
  } cases[] = {
      {Slot(DragonWorkPlaceType::PigBarn, 0, 0), HatchState::Hatched},
      {Slot(DragonWorkPlaceType::PigBarn, 1, 0), HatchState::Hatched},
      {Slot(DragonWorkPlaceType::PigBarn, 0, 1), HatchState::Empty},
      {Slot(DragonWorkPlaceType::DragonFruitFarm, 0, 0), HatchState::Empty},
  };
  for (auto& c : cases) EXPECT_EQ(slots.GetData(c.slot).hatchState, c.state) << c.slot;
}

// Neither slot has a record beforehand. Setting a start time also makes the state Hatching, while
// setting a state leaves the time at MIN_DATE_TIME.
TEST_F(DragonSlotTest, SettersMakeTheRecordTheyNeedAndItComesBackAfterARestart) {
  uint64_t a = Slot(DragonWorkPlaceType::Pond, 0, 0), b = Slot(DragonWorkPlaceType::Pond, 0, 1);
  slots.SetHatchStartTime(a, 1'700'000'100);
  slots.SetState(b, HatchState::Hatched);
  EXPECT_EQ(slots.GetData(a), (DragonSlotData{HatchState::Hatching, 1'700'000'100}));
  EXPECT_EQ(slots.GetData(b), (DragonSlotData{HatchState::Hatched, MIN_DATE_TIME}));
  slots.Save();
  Restart();
  DragonSlotDatabase again;
  again.Load();
  EXPECT_EQ(again.GetData(a), (DragonSlotData{HatchState::Hatching, 1'700'000'100}));
  EXPECT_EQ(again.GetData(b), (DragonSlotData{HatchState::Hatched, MIN_DATE_TIME}));
}

TEST_F(DragonSlotTest, AnUnknownSavedStateIsAnEmptyNest) {
  // One entry has a state number that does not exist, the other a key that is not a number. Each
  // gives one warning.
  Store(DragonSlotDatabase::SAVE_ID, R"({"2030100": {"hatchState": 7}, "two": {"hatchState": 2}})");
  slots.Load();
  EXPECT_EQ(slots.GetData(2030100).hatchState, HatchState::Empty);
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace tollmere
