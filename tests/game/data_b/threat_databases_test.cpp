/*
 * Checks the invasion, block bird and monster databases on short tables written into each test.
 * Rows are read when a database is constructed, and the saved part comes in with Load. Tests about
 * saving therefore call Save, then Restart, then Load again on the same object, which shows that
 * the values come from the storage. The last tests cover how single cells, repeated ids and rows
 * that do not fit are handled.
 */
#include "game/foundation/data/block_bird_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/monster_database.h"
#include "data_fixture.h"

namespace tollmere {
namespace {

TEST_F(DataTest, InvasionsWalkDownAndAWorldWithoutThemNeverStarts) {
  InvasionDatabase invasions(
      "world,creature_type,invasion_max,appear_min,appear_timing,appear_frequency,creature_hp,creature_speed\n"
      "3,1,1,3,2,90,3,2.5\n"
      "6,2,3,4,1,110,5,3\n");
  // A world without a row takes the nearest row below it: world 5 uses row 3 and world 9 uses row
  // 6. Worlds 2 and 0 lie below the first row, so they get NEVER.
  EXPECT_EQ(invasions.GetInvasionData(5).appearTiming, 2);
  EXPECT_EQ(invasions.GetInvasionData(5).creatureSpeed, 2.5f);
  EXPECT_EQ(invasions.GetInvasionData(9).creatureType, 2);
  EXPECT_EQ(invasions.GetInvasionData(2), InvasionDatabase::NEVER);
  EXPECT_EQ(invasions.GetInvasionData(0), InvasionDatabase::NEVER);
  // The largest 32-bit int, so a wait of this length does not run out in play.
  EXPECT_EQ(InvasionDatabase::NEVER.appearFrequency, 2147483647);
}

TEST_F(DataTest, ResettingTheInvasionCountKeepsTheIntroPlayed) {
  // A header without rows is enough, as this test is only about the saved state.
  InvasionDatabase invasions("world\n");
  invasions.Load();
  invasions.OnInvasionFired();
  invasions.OnInvasionFired();
  invasions.Save();
  Restart();
  invasions.Load();
  EXPECT_EQ(invasions.InvasionCountInCurrentWorld(), 2);
  invasions.ResetInvasionCount();
  // Only the count goes back to 0; the intro flag is kept apart from it and stays set.
  EXPECT_EQ(invasions.InvasionCountInCurrentWorld(), 0);
  EXPECT_TRUE(invasions.IntroPlayed());
}

TEST_F(DataTest, BirdsAskForTheirGoodsAndRememberWhatWasPaid) {
  BlockBirdDatabase birds(
      "id,requirement,collectable\n"
      "301,10,2/x/4\n"
      "302,12.5,3\n");
  birds.Load();
  // The list is split at the slashes, and the piece that is no number is left out without an error
  // being logged, as the last check of this test shows.
  EXPECT_EQ(birds.GetBlockBirdRequestKind(301), (std::vector<int>{2, 4}));
  EXPECT_EQ(birds.GetBlockBirdRequestKind(302), (std::vector<int>{3})) << "a plain number is one id";
  EXPECT_EQ(birds.GetBlockBirdRequirement(302), 12.5f);
  EXPECT_EQ(birds.GetBlockBirdRequirement(999), BlockBirdDatabase::DEFAULT_REQUIREMENT);
  EXPECT_FALSE(birds.IsUnlock(301));
  EXPECT_EQ(birds.GetProgress(302), 0.f);
  // A mere question changes the data: IsUnlock(301) above put in an entry for 301, so the map
  // holds one before anything was unlocked.
  EXPECT_EQ(birds.SaveData().unlockData.size(), 1u) << "asking stores the entry";
  birds.SetProgress(302, 7.5f);
  birds.SetUnlockState(301, true);
  birds.Save();
  Restart();
  birds.Load();
  EXPECT_TRUE(birds.IsUnlock(301));
  EXPECT_EQ(birds.GetProgress(302), 7.5f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DataTest, MonstersTakeWholeNumbersAsFloatsAndTheFirstRowOfAnId) {
  MonsterDatabase monsters(
      "id,hp,distance_perceive,distance_move,attack,distance_attack,delay_attack,speed_pursuit,speed_back,"
      "delay_respawn,delay_hit\n"
      "1,5,6,10,1,1.5,1.2,3,4,20,0.4\n"
      "1,9,9,9,9,9,9,9,9,9,9\n");
  ASSERT_NE(monsters.GetMonsterData(1), nullptr);
  // Row one wins over the later row with the same id, which would have given 9.
  EXPECT_EQ(monsters.GetMonsterData(1)->maxHp, 5.f);
  EXPECT_EQ(monsters.GetMonsterData(1)->hitDelay, 0.4f);
  EXPECT_EQ(monsters.GetMonsterData(1)->respawnDelay, 20.f);
  EXPECT_EQ(monsters.GetMonsterData(2), nullptr);
}

// A table that does not fit the game says where.
TEST_F(DataTest, MisfitCellsAreReportedWithFileLineAndColumn) {
  MonsterDatabase monsters(
      "id,hp,distance_perceive,distance_move,attack,distance_attack,delay_attack,speed_pursuit,speed_back,"
      "delay_respawn,delay_hit\n"
      "1,5,6,10,1,1.5,1.2,3,4,20,0.4\n"
      "2,5,6,ten,1,1.5,1.2,3,4,20,0.4\n"
      "3,5,6\n");
  EXPECT_TRUE(Logged(errors, "Tables/Monster/monster_data: line 3, column 4: 'distance_move'"));
  EXPECT_TRUE(Logged(errors, "Tables/Monster/monster_data: line 4: no column 'distance_move'"));
  // Rows with a bad or missing cell are reported but still kept, so all three monsters are in the
  // list.
  EXPECT_EQ(monsters.All().size(), 3u);
}

}  // namespace
}  // namespace tollmere
