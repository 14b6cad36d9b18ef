/*
 * Checks the alpha dragon's tables, the reveals of work places and the choice of a level-up image,
 * with rows written inline. Dragon lookups fall back to a lower world's row, while eggs and
 * reveals need an exact match. Saved state is tested by saving, reopening the storage and loading
 * into a second object. The reward tests build on the other tables, since an image is chosen from
 * the slots, reveals and last level that those hold.
 */
#include "game/foundation/data/alpha_dragon_database.h"

#include "data_fixture.h"
#include "game/foundation/data/level_up_reward_database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_reveal_database.h"

namespace tollmere {
namespace {

class AlphaDragonTest : public DataFixture {
 protected:
  // The first table gives eggs by world and level, the second the dragon by world. Worlds 3 and 4
  // have no dragon row, so they show the fallback, and level 3 of world 2 has an egg row although
  // it is that world's last level.
  AlphaDragonDatabase Alpha() {
    return AlphaDragonDatabase(Rows("world,alpha_level,egg\n2,1,1\n2,3,5\n"),
                               Rows("world,type,level_max\n1,10,3\n2,20,3\n5,50,4\n"));
  }
};

TEST_F(AlphaDragonTest, WorldsWalkDownToTheNearestRowAndNeverBelowWorldOne) {
  auto alpha = Alpha();
  struct Case {
    int world;
    // World 4 takes world 2's row and world 7 takes world 5's; 0 and -5 lie below the lowest row
    // and get world 1's.
    WorldAlphaDragonData expected;
  } cases[] = {{1, {10, 3}}, {2, {20, 3}}, {4, {20, 3}}, {7, {50, 4}}, {0, {10, 3}}, {-5, {10, 3}}};
  for (auto& c : cases) EXPECT_EQ(alpha.GetWorldAlphaDragonData(c.world), c.expected) << "world " << c.world;
}

TEST_F(AlphaDragonTest, TheAlphaTypeIsTheWorldsOwnElseTheScenes) {
  auto alpha = Alpha();
  EXPECT_EQ(alpha.GetWorldAlphaDragonType(2, 5), 20) << "a world with its own row ignores the scene";
  // World 12 has no row, so scene 2 decides and gives 20; walking down from 12 would have reached
  // world 5 and given 50.
  EXPECT_EQ(alpha.GetWorldAlphaDragonType(12, 2), 20) << "a repeated world wears its scene's dragon";
}

TEST_F(AlphaDragonTest, EggsComeFromExactlyTheWorldAndLevelAndNeverAtTheLast) {
  auto alpha = Alpha();
  EXPECT_EQ(alpha.GetEggCount(2, 1), 1);
  EXPECT_EQ(alpha.GetEggCount(2, 3), 0) << "the last level brings no eggs, whatever the table says";
  EXPECT_EQ(alpha.GetEggCount(3, 1), 0) << "no walk down for eggs";
}

TEST_F(AlphaDragonTest, AMissingColumnIsReportedWithTheTableAndLine) {
  AlphaDragonDatabase alpha(Rows("world,alpha_level\n2,1\n"), Rows("world,type,level_max\n1,1,3\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Has(errors, "Tables/egg_data: line 2: no column 'egg'"));
  EXPECT_EQ(alpha.GetEggCount(2, 1), 0);
}

TEST_F(AlphaDragonTest, TheLevelIsSavedAndASavedLevelOutOfRangeStartsAtZero) {
  auto alpha = Alpha();
  alpha.LevelUp();
  alpha.LevelUp();
  alpha.Save();
  // The storage is closed and reopened on the same folder, so the 2 read below comes from what
  // Save wrote.
  Restart();
  auto again = Alpha();
  again.Load();
  EXPECT_EQ(again.CurrentLevel(), 2);
  // The level is saved as a bare JSON number. A negative one is replaced by 0 with a warning, not
  // an error.
  Store(AlphaDragonDatabase::SAVE_ID, "-4");
  again.Load();
  EXPECT_EQ(again.CurrentLevel(), 0);
  EXPECT_TRUE(Has(warnings, "alpha_level"));
}

class RevealTest : public DataFixture {};

TEST_F(RevealTest, RowsOfOneLevelKeepTheirOrderAndANewGameHasItsFruitFarm) {
  // In this column 4 is a grill and 2 a pig barn. The second 4 is kept as an entry of its own, not
  // merged with the first.
  DragonWorkPlaceRevealDatabase reveals(Rows("world,alpha_level,workplace_type\n3,1,4\n3,1,2\n3,1,4\n"));
  reveals.Load();
  auto* kinds = reveals.GetRevealedWorkPlaceType(3, 1);
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(*kinds, (std::vector{DragonWorkPlaceType::Grill, DragonWorkPlaceType::PigBarn,
                                 DragonWorkPlaceType::Grill}));
  EXPECT_EQ(reveals.GetRevealedWorkPlaceType(4, 1), nullptr) << "no walk down for reveals";
  // No row reveals a fruit farm, yet a game with nothing saved counts one.
  EXPECT_EQ(reveals.GetWorkPlaceRevealedCount(DragonWorkPlaceType::DragonFruitFarm), 1);
  EXPECT_EQ(reveals.GetWorkPlaceRevealedCount(DragonWorkPlaceType::Pond), 0);
}

TEST_F(RevealTest, CountsSurviveARestartAndUnknownSavedKindsAreDropped) {
  DragonWorkPlaceRevealDatabase reveals(std::vector<Row>{});
  reveals.Load();
  reveals.IncreaseRevealCount(DragonWorkPlaceType::PigBarn);
  reveals.Save();
  Restart();
  DragonWorkPlaceRevealDatabase again(std::vector<Row>{});
  again.Load();
  EXPECT_EQ(again.GetWorkPlaceRevealedCount(DragonWorkPlaceType::PigBarn), 1);
  Store(DragonWorkPlaceRevealDatabase::SAVE_ID, R"({"Volcano": 2, "Pond": -1, "Grill": 1})");
  again.Load();
  EXPECT_EQ(again.GetWorkPlaceRevealedCount(DragonWorkPlaceType::Grill), 1);
  EXPECT_EQ(again.GetWorkPlaceRevealedCount(DragonWorkPlaceType::Pond), 0);
  // One warning is for the unknown name Volcano, the other for Pond's negative count. Neither
  // stops Grill beside them from being read.
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(RevealTest, AKindThatIsNoKindIsReportedWhereItStands) {
  DragonWorkPlaceRevealDatabase reveals(Rows("world,alpha_level,workplace_type\n1,1,2\n1,2,9\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Has(errors, "Tables/reveal_data: line 3, column 3"));
}

class LevelUpRewardTest : public DataFixture {
 protected:
  static constexpr const char* IMAGES =
      "reward_type,prefab_path,text_term,workplace_type\n"
      "Reveal,reveal_grill,t_reveal_grill,Grill\n"
      "Expand,expand_farm,t_expand_farm,DragonFruitFarm\n"
      "Expand_Transport,transport_farm,t_transport_farm,DragonFruitFarm\n"
      "Clear,clear,t_clear,\n";
  WorkerDragonDatabase workers{std::vector<Row>{}};
  // Members are built in the order they are declared, so workers has to stand before places, which
  // takes it. Level 1 of world 1 has both a slot and a reveal, level 2 has a transport slot alone,
  // and level 3 is the last level, so each of the three leads to a different image.
  DragonWorkPlaceDatabase places{workers, {},
                                 Rows("world,alpha_level,workplace_type,is_transport\n"
                                      "1,1,1,false\n1,2,1,TRUE\n")};
  DragonWorkPlaceRevealDatabase reveals{Rows("world,alpha_level,workplace_type\n1,1,4\n")};
  AlphaDragonDatabase alpha{{}, Rows("world,type,level_max\n1,1,3\n")};
};

TEST_F(LevelUpRewardTest, ARevealBeatsAnExpansionWhichBeatsTheClear) {
  AlphaDragonLevelUpRewardDatabase rewards(places, reveals, alpha, Rows(IMAGES));
  EXPECT_TRUE(errors.empty());
  struct Case {
    int level;
    std::string term;
  } cases[] = {{1, "t_reveal_grill"}, {2, "t_transport_farm"}, {3, "t_clear"}, {0, ""}};
  for (auto& c : cases) {
    auto image = rewards.GetLevelUpRewardImage(1, c.level);
    // Level 0 has no slot, no reveal and is not the last, so no image comes back and the term is
    // compared as empty.
    EXPECT_EQ(image ? image->textTerm : "", c.term) << "level " << c.level;
  }
}

TEST_F(LevelUpRewardTest, AKindTheTablesNeedWithoutAnImageIsAProblem) {
  // places has a plain and a transport slot for the fruit farm, so both expansion images are
  // needed, and this table holds neither.
  AlphaDragonLevelUpRewardDatabase rewards(places, reveals, alpha,
                                           Rows("reward_type,prefab_path,text_term,workplace_type\n"
                                                "Reveal,reveal_grill,t,Grill\nClear,clear,t,\nBogus,x,y,Grill\n"));
  EXPECT_TRUE(Has(errors, "line 4, column 1")) << "an unknown reward type";
  EXPECT_TRUE(Has(errors, "no Expand image for DragonFruitFarm"));
  EXPECT_TRUE(Has(errors, "no Expand_Transport image for DragonFruitFarm"));
}

}  // namespace
}  // namespace tollmere
