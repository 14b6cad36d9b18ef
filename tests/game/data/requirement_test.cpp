/*
 * Checks the requirement and head start tables and the recount of slots and reveals when a world
 * is entered. Worlds without rows borrow from lower ones, and the tests show where that walk stops
 * and what comes back when it finds nothing. The corrector tests register the work place, reveal
 * and alpha dragon databases, enter a world at a given level and compare the counts with those
 * worked out by hand from the rows.
 */
#include "game/foundation/data/requirement_database.h"

#include "data_fixture.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/data/world_data_corrector.h"

namespace tollmere {
namespace {

class RequirementTest : public DataFixture {};

TEST_F(RequirementTest, RowsOfAnIdKeepTheirOrderAndAnIdWithoutRowsAsksForFourOfGoodZero) {
  RequirementDatabase requirements(
      Rows("id,requiring_id,requiring_amount\n301,2,10\n301,0,20\n-1,1,1\n301,3,5\n"));
  // The goods come in the order of the table, 2, 0, 3, not sorted, and the row of another id
  // between them does no harm.
  EXPECT_EQ(requirements.GetRequirements(uint64_t{301}),
            (std::vector<ItemWithAmount>{{2, 10}, {0, 20}, {3, 5}}));
  EXPECT_EQ(requirements.GetRequirements(uint64_t{302}), (std::vector<ItemWithAmount>{{0, 4}}));
  // As 64 bits, -1 becomes the largest uint64_t, and the row's -1 has to be widened in the same
  // way for the two to meet.
  EXPECT_EQ(requirements.GetRequirements(int32_t{-1}), (std::vector<ItemWithAmount>{{1, 1}}))
      << "a negative id widens with its sign";
}

TEST_F(RequirementTest, AGoodListedTwiceUnderOneIdIsAProblem) {
  RequirementDatabase requirements(Rows("id,requiring_id,requiring_amount\n301,2,10\n301,2,20\n"));
  EXPECT_TRUE(Has(errors, "line 3: requirement 301 lists good 2 twice"));
}

TEST_F(RequirementTest, WorldsWithoutRowsBorrowTheNearestLowerWorldsAndStopAtWorldOne) {
  // The converter is given no table, so the requirements must be registered before it is used.
  DatabaseCenter::Register(std::make_unique<RequirementDatabase>(
      Rows("id,requiring_id,requiring_amount\n100301,0,1\n10200,0,1\n605,0,10\n")));
  WorldBaseRequirementsIdConverter converter;
  struct Case {
    uint64_t id, workPlace;
  } places[] = {{120301, 100301}, {100301, 100301}, {40200, 10200}, {40400, 40400}, {10400, 10400}};
  for (auto& c : places) EXPECT_EQ(converter.ConvertWorkPlaceId(c.id), c.workPlace) << c.id;
  struct Case2 {
    // Here the last two digits stay: 1205 walks from world 12 down to 605. 507 has no row in any
    // world down to 1 and is returned as it is.
    uint64_t id, alpha;
  } alphas[] = {{705, 605}, {1205, 605}, {507, 507}, {107, 107}};
  for (auto& c : alphas) EXPECT_EQ(converter.ConvertAlphaDragonId(c.id), c.alpha) << c.id;
}

TEST_F(RequirementTest, HeadStartsWalkDownAndEggsAreGoodNinetyNine) {
  HeadStartDatabase starts(
      Rows("world,collectable_id,amount\n1,0,5\n3,0,12\n3,99,2\n3,0,15\n5,1,4\n"));
  // World 4 has no rows and takes world 3's, where good 0 is listed as 12 and later as 15.
  EXPECT_EQ(starts.GetHeadStartData(4), (std::map<int, int>{{0, 15}, {99, 2}})) << "a later row overwrites";
  EXPECT_EQ(starts.GetHeadStartEggsCount(4), 2);
  // The walk from 6 ends at world 5, the nearest with rows, and does not go on to world 3 for its
  // eggs.
  EXPECT_EQ(starts.GetHeadStartEggsCount(6), 0) << "world 5's rows hold no eggs";
  // No world lies below 0, so the result is empty; world 1's rows are not lent upwards.
  EXPECT_TRUE(starts.GetHeadStartData(0).empty());
}

// World 1 reveals a pig barn at level 1; world 2 adds a fruit slot at 0 and a pig slot at 2 and reveals a
// second fruit farm at 2; world 3 adds a grill slot at level 1.
class CorrectorTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // The work place database is built with a reference to this one, so this has to be registered
    // first.
    DatabaseCenter::Register(std::make_unique<WorkerDragonDatabase>(std::vector<Row>{}));
    DatabaseCenter::Register(std::make_unique<DragonWorkPlaceDatabase>(
        *DatabaseCenter::Get<WorkerDragonDatabase>(), std::vector<Row>{},
        Rows("world,alpha_level,workplace_type,is_transport\n2,0,1,False\n2,2,2,False\n3,1,4,False\n")));
    DatabaseCenter::Register(
        std::make_unique<DragonWorkPlaceRevealDatabase>(Rows("world,alpha_level,workplace_type\n1,1,2\n2,2,1\n")));
    DatabaseCenter::Register(
        std::make_unique<AlphaDragonDatabase>(std::vector<Row>{}, Rows("world,type,level_max\n1,1,3\n")));
  }
  using Kinds = std::map<DragonWorkPlaceType, int>;
  // The counts of a world entered with its alpha dragon at a level.
  std::pair<Kinds, Kinds> Enter(int world, int level) {
    EnterWorld(world, level);
    Kinds slots, revealed;
    // Kinds that no row mentions are asked for too, so an expected map has to list all five, zeros
    // included.
    for (auto kind : {FRUIT, PIG, POND, GRILL, FREEZER}) {
      slots[kind] = DatabaseCenter::Get<DragonWorkPlaceDatabase>()->GetWorkPlaceOpenSlotCount(kind);
      revealed[kind] = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>()->GetWorkPlaceRevealedCount(kind);
    }
    return {slots, revealed};
  }
  static constexpr auto FRUIT = DragonWorkPlaceType::DragonFruitFarm, PIG = DragonWorkPlaceType::PigBarn,
                        POND = DragonWorkPlaceType::Pond, GRILL = DragonWorkPlaceType::Grill,
                        FREEZER = DragonWorkPlaceType::Freezer;
};

TEST_F(CorrectorTest, EarlierWorldsCountInFullAndTheCurrentOneUpToItsLevel) {
  // In world 2 at level 0 the fruit slot of level 0 already counts, the pig slot of level 2 does
  // not yet. World 3 at level 1 has both of those and its own grill slot. Its two fruit farms are
  // the one a new game starts with and the one world 2 reveals.
  struct Case {
    int world, level;
    Kinds slots, revealed;
  } cases[] = {
      {1, 0, {{FRUIT, 0}, {PIG, 0}, {POND, 0}, {GRILL, 0}, {FREEZER, 0}},
       {{FRUIT, 1}, {PIG, 0}, {POND, 0}, {GRILL, 0}, {FREEZER, 0}}},
      {2, 0, {{FRUIT, 1}, {PIG, 0}, {POND, 0}, {GRILL, 0}, {FREEZER, 0}},
       {{FRUIT, 1}, {PIG, 1}, {POND, 0}, {GRILL, 0}, {FREEZER, 0}}},
      {3, 1, {{FRUIT, 1}, {PIG, 1}, {POND, 0}, {GRILL, 1}, {FREEZER, 0}},
       {{FRUIT, 2}, {PIG, 1}, {POND, 0}, {GRILL, 0}, {FREEZER, 0}}},
  };
  // The worlds are entered one after another with the same databases, so the counts must be worked
  // out afresh each time and not added to the last.
  for (auto& c : cases) {
    auto [slots, revealed] = Enter(c.world, c.level);
    EXPECT_EQ(slots, c.slots) << "world " << c.world;
    EXPECT_EQ(revealed, c.revealed) << "world " << c.world;
  }
}

TEST_F(CorrectorTest, SavedCountsAreReplacedAtEveryWorldStart) {
  // The tables cannot produce 7 pig slots or 4 ponds, so either number would show that a saved
  // count had survived.
  DatabaseCenter::Get<DragonWorkPlaceDatabase>()->SetLevelMax(PIG, 7);
  DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>()->SetRevealCount(POND, 4);
  auto [slots, revealed] = Enter(2, 2);
  // A row at the current level counts as well: at level 2 the pig slot and the second fruit farm
  // of that level are both in.
  EXPECT_EQ(slots[PIG], 1);
  EXPECT_EQ(revealed[POND], 0);
  EXPECT_EQ(revealed[FRUIT], 2);
}

}  // namespace
}  // namespace tollmere
