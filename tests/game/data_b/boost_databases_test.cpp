/*
 * Checks the databases behind free supplies, treasure boxes, potions and tickets. A supply is a
 * base amount from the nearest lower world's rows, grown by a saved counter of supplies already
 * taken. The supply tests register the goods first, because the supply table is checked against
 * them, while the other tests build their database directly. Saves are written, restarted and
 * loaded again, which also shows which setters write at once and which wait for Save.
 */
#include <climits>

#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/data/treasure_box_database.h"
#include "data_fixture.h"

namespace tollmere {
namespace {

// Worlds 2 and 4 have no rows, so they fall back to worlds 1 and 3.
constexpr std::string_view SUPPLIES =
    "world,collectable_id,amount\n"
    "1,0,10\n"
    "3,1,10\n"
    "3,0,4\n"
    "3,1,20\n";  // a later row of the same good overwrites
constexpr std::string_view PINPOINT =
    "world,fruit_count,pig_count,fish_count,bbq_count,frozen_fish_count,show_add_ratio\n"
    "1,10,5,0,0,0,1.2\n"
    "4,20,8,6,7,3,1\n";  // 1 serves for 1.0

class SupplyTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Goods have to be registered before the supplies: the supply constructor looks up each
    // collectable_id and reports the ones it cannot find.
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>(
        std::vector<CollectableData>{{.id = 0, .tradeValue = 1}, {.id = 1, .tradeValue = 1}}));
    DatabaseCenter::Register(std::make_unique<FreeSupplyDatabase>(SUPPLIES, PINPOINT));
    // A borrowed pointer; the unique_ptr has been handed to DatabaseCenter.
    supplies = DatabaseCenter::Get<FreeSupplyDatabase>();
  }
  std::vector<std::pair<int, int>> Offered(int world) {
    std::vector<std::pair<int, int>> offered;
    for (auto& [kind, amount] : supplies->GetFreeSupplies(world)) offered.emplace_back(kind->id, amount);
    return offered;
  }
  FreeSupplyDatabase* supplies = nullptr;
};

TEST_F(SupplyTest, EachSupplyTakenGrowsTheNextByFifteenPercent) {
  // The growth compounds on the unrounded amount and is cut off only at the end: 10, 11.5, 13.2,
  // 15.2 and 17.5 give these numbers. Cutting at each step would make the third 12, from 11 x 1.15
  // = 12.65.
  int expected[] = {10, 11, 13, 15, 17};
  for (int amount : expected) {
    EXPECT_EQ(Offered(2), (std::vector<std::pair<int, int>>{{0, amount}})) << "world 2 uses world 1's rows";
    supplies->IncreaseFreeSupplyCount();
  }
  EXPECT_EQ(FreeSupplyDatabase::Grown(20, 1), 23) << "single precision: 1.15f x 20 is 23";
  supplies->ResetFreeSupplyCount();
  EXPECT_EQ(Offered(5), (std::vector<std::pair<int, int>>{{1, 20}, {0, 4}})) << "row order, later row wins";
  // No row lies at or below world 0, so nothing is offered.
  EXPECT_TRUE(Offered(0).empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SupplyTest, AGoodThatDoesNotExistIsReportedWhereItStands) {
  FreeSupplyDatabase odd(
      "world,collectable_id,amount\n"
      "1,0,10\n"
      "1,42,5\n",
      PINPOINT);
  EXPECT_TRUE(Logged(errors, "Tables/free_supply_data: line 3, column 2: 'collectable_id' names good 42"));
  // Only the bad row is dropped; good 0 is still offered.
  EXPECT_EQ(odd.BaseSupplies(1)->size(), 1u);
}

TEST(SupplyGrowthTest, SaturatesInsteadOfWrapping) {
  EXPECT_EQ(FreeSupplyDatabase::Grown(10, 200), INT_MAX);
  EXPECT_EQ(FreeSupplyDatabase::Grown(INT_MAX, 1), INT_MAX);
  // The growth factor alone is far beyond a float here, and zero times infinity would not be a
  // number, so a base of 0 needs its own care.
  EXPECT_EQ(FreeSupplyDatabase::Grown(0, 100000), 0);
  // 10 x 1.15 to the power of 140 is about 3.1 billion, just past INT_MAX, where a wrapped result
  // would turn negative.
  EXPECT_GT(FreeSupplyDatabase::Grown(10, 140), 0);
}

TEST_F(SupplyTest, PinPointRowsWalkDownAndOtherGoodsAreTen) {
  FreeSupplyInfo world3 = supplies->GetPinPointSupplyData(3);
  EXPECT_EQ(world3.GetCollectableCount(0), 10);
  EXPECT_EQ(world3.GetCollectableCount(7), FreeSupplyInfo::OTHER_GOODS);
  FreeSupplyInfo world9 = supplies->GetPinPointSupplyData(9);
  // The columns are not in id order: fish_count comes before bbq_count, but good 2 reads the 7 of
  // bbq_count and good 3 the 6 of fish_count.
  EXPECT_EQ(world9.GetCollectableCount(2), 7);
  EXPECT_EQ(world9.GetCollectableCount(3), 6);
  EXPECT_EQ(world9.showAddCount, 1.f);
}

TEST_F(SupplyTest, TheCountSurvivesARestartAndABadSaveStartsAtZero) {
  supplies->IncreaseFreeSupplyCount();
  supplies->IncreaseFreeSupplyCount();
  supplies->Save();
  Restart();
  supplies->Load();
  EXPECT_EQ(supplies->FreeSupplyCount(), 2);
  // A negative count cannot come from play, so it is refused and not used as an exponent.
  Store("free_supply_count", "-4");
  supplies->Load();
  EXPECT_EQ(supplies->FreeSupplyCount(), 0);
}

TEST_F(DataTest, UnopenedBoxesOfEarlierWorldsStay) {
  TreasureBoxDatabase boxes(
      "world,box_id,reward_type\n"
      "1,11,2\n"
      "3,31,1\n"
      "3,32,3\n");  // the later row of a world replaces its box
  boxes.Load();
  boxes.OpenBox(11);
  // World 3 sees its own box and those of earlier worlds. Box 11 has been opened and 31 was
  // replaced, which leaves 32.
  EXPECT_EQ(boxes.GetUnopenedBoxes(3), (std::vector<TreasureBoxData>{{32, TreasureBoxRewardType::Weapon}}));
  EXPECT_TRUE(boxes.GetUnopenedBoxes(0).empty());
  // Looking up a single world does not walk down: world 2 has no row and gets NONE, not the box of
  // world 1.
  EXPECT_EQ(boxes.GetBoxData(2).id, TreasureBoxDatabase::NONE);
  boxes.Save();
  Restart();
  TreasureBoxDatabase again("world,box_id,reward_type\n1,11,2\n");
  again.Load();
  // Box 11 is the only one in this table, so an empty list shows that its opening was saved.
  EXPECT_TRUE(again.GetUnopenedBoxes(5).empty());
}

TEST_F(DataTest, PotionsSaveAtOnceAndTicketsWait) {
  EfficiencyBuffDataBase potions;
  RVTicketDatabase tickets;
  potions.Load();
  tickets.Load();
  engine::Lifetime display;
  // Starts at a value no count takes, so the 3 can only have come through the subscription.
  int shown = -1;
  potions.EfficiencyItemCountProperty().Subscribe(display, [&](int count) { shown = count; });
  potions.SetEfficiencyItemCount(3);
  tickets.SetRVTicketCount(2);
  EXPECT_EQ(shown, 3);
  ASSERT_TRUE(Saved("efficiency_item_count"));
  EXPECT_EQ(Saved("efficiency_item_count")->AsInt(), 3);
  // Has to be checked before tickets.Save() below, which does write the count.
  EXPECT_FALSE(Saved("rv_ticket_count"));
  tickets.Save();
  Restart();
  RVTicketDatabase later;
  later.Load();
  EXPECT_EQ(later.RVTicketCount(), 2);
}

}  // namespace
}  // namespace tollmere
