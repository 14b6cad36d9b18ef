/*
 * Checks the plain rules behind invasions, with no engine or scene. The schedule is driven as a
 * game would drive it: a level arms it, ticks run its countdown, locks hold it back, and it must
 * hear that an invasion ended before it counts again. The remaining tests put tables of cases
 * through free functions for group sizes, spawn points, rewards and box places. Each row there
 * pairs the input with the exact result.
 */
#include "game/invasions/invasion_rules.h"

#include <gtest/gtest.h>

namespace tollmere {
namespace {

constexpr float FREQUENCY = 10;
// By default invasions start from level 2 and the world allows two, with none fired and no lock
// held.
InvasionSchedule Schedule(int fired = 0, int locks = 0, int appearTiming = 2, int max = 2) {
  return InvasionSchedule({.appearTiming = appearTiming, .appearFrequency = FREQUENCY, .invasionMax = max}, fired, locks);
}
// Seconds of ticks until the schedule fires, or -1 within a minute.
float FiresAfter(InvasionSchedule& s, float step = .5f) {
  // Half seconds add up exactly in a float, so the tests can compare the result with EXPECT_EQ.
  // The loop stops at the tick that fires and leaves the schedule with its invasion running.
  for (float t = step; t < 60; t += step)
    if (s.Tick(step)) return t;
  return -1;
}

TEST(InvasionScheduleTest, ArmsAtTheLevelInvasionsStartFromAndNotBefore) {
  InvasionSchedule s = Schedule();
  s.OnLevel(1, false);
  EXPECT_EQ(FiresAfter(s), -1);
  s.OnLevel(2, false);
  // The minute spent at level 1 does not count. Twenty ticks of .5 make 10 seconds without firing,
  // and the next one, at 10.5, fires.
  EXPECT_EQ(FiresAfter(s), FREQUENCY + .5f);
  EXPECT_EQ(s.Fired(), 1);
}

TEST(InvasionScheduleTest, AHeldCountdownFiresTheFrameTheLastLockGoes) {
  InvasionSchedule s = Schedule(0, 1);  // a buff ran on from the last island
  s.OnLevel(3, false);
  // Locks are counted: one handed in at the start and one here make two, so it takes two calls of
  // Unlock to let the invasion go.
  s.Lock();
  EXPECT_EQ(FiresAfter(s), -1);
  s.Unlock();
  // A tick of zero adds no time, so whether it fires depends on the locks alone.
  EXPECT_FALSE(s.Tick(0));
  s.Unlock();
  EXPECT_TRUE(s.Tick(0)) << "the time ran out under the lock: no second wait";
}

TEST(InvasionScheduleTest, ReArmsAfterEachInvasionUpToTheWorldsNumber) {
  // With one of two already fired, a single invasion is left. It brings the count to the maximum,
  // so the end of it does not arm the schedule again.
  InvasionSchedule s = Schedule(1);  // one fired before a restart
  s.OnLevel(2, false);
  EXPECT_GT(FiresAfter(s), 0);
  EXPECT_EQ(FiresAfter(s), -1) << "nothing while the invasion runs";
  s.OnInvasionEnded();
  EXPECT_FALSE(s.Armed());
  EXPECT_EQ(FiresAfter(s), -1);
}

TEST(InvasionScheduleTest, AnInvasionStartedAtOnceLetsTheCountdownGoAndCountsLikeAnyOther) {
  // A maximum of three leaves room for another invasion after the one started by hand.
  InvasionSchedule s = Schedule(0, 0, 2, 3);
  s.OnLevel(2, false);
  // Nine of the ten seconds are used up here. A countdown that survived Started would fire soon
  // after the invasion ends, not after a full 10.5 seconds.
  EXPECT_FALSE(s.Tick(FREQUENCY - 1));
  s.Started();
  EXPECT_FALSE(s.Armed());
  EXPECT_EQ(s.Fired(), 1);
  EXPECT_EQ(FiresAfter(s), -1) << "nothing while the invasion runs";
  s.OnInvasionEnded();
  EXPECT_EQ(FiresAfter(s), FREQUENCY + .5f) << "a fresh countdown, not what was left of the old one";
  EXPECT_EQ(s.Fired(), 2);
}

// Three ways to the same silence: an armed schedule reaches the last level, an armed one is
// stopped, and one that begins at the last level never arms.
TEST(InvasionScheduleTest, NothingFiresAtTheLastLevelOrAfterTheStageIsCleared) {
  InvasionSchedule last = Schedule(0, 0, 1);
  last.OnLevel(1, false);
  last.OnLevel(4, true);
  EXPECT_EQ(FiresAfter(last), -1);
  InvasionSchedule cleared = Schedule();
  cleared.OnLevel(2, false);
  cleared.Stop();
  EXPECT_EQ(FiresAfter(cleared), -1);
  InvasionSchedule loadedAtLast = Schedule(0, 0, 1);
  loadedAtLast.OnLevel(5, true);
  EXPECT_FALSE(loadedAtLast.Armed());
}

// A place with n dragons draws n - 1, but a single dragon still draws one and an empty place none.
// The alpha dragon gets what is missing to appearMin, and at least one. Dragons {1, 2, 3} with a
// minimum of 5 draw 1 + 1 + 2 = 4, leaving 1; {4, 4} draw 6, already above 4, and the alpha dragon
// still gets 1.
TEST(InvasionGroupsTest, EachWorkPlaceDrawsOneFewerThanItsDragonsAndTheAlphaDragonMakesUpTheRest) {
  struct Case {
    std::vector<int> dragons;
    int appearMin;
    std::vector<int> workPlaces;
    int alpha;
  } cases[] = {
      {{}, 3, {}, 3},
      {{0, 0}, 0, {0, 0}, 1},
      {{1, 2, 3}, 5, {1, 1, 2}, 1},
      {{4, 4}, 4, {3, 3}, 1},
      {{1}, 4, {1}, 3},
  };
  for (const Case& c : cases) {
    InvasionGroupSizes sizes = GroupSizes(c.dragons, c.appearMin);
    EXPECT_EQ(sizes.workPlaces, c.workPlaces);
    EXPECT_EQ(sizes.alphaDragon, c.alpha) << "appearMin " << c.appearMin;
    EXPECT_GE(sizes.Total(), c.appearMin);
  }
}

// The search begins at last + 1, modulo the count. After 0 of 3 with 1 and 2 blocked it comes back
// to 0 itself; a stored 5 gives 6 % 3 = 0. With no points the answer is -1.
TEST(InvasionSpawnPointsTest, TheNextOpenPointAfterTheLastOneWrappingAroundTheIsland) {
  struct Case {
    int last, count;
    std::vector<int> blocked;
    int next;
  } cases[] = {
      {-1, 3, {}, 0}, {2, 3, {}, 0}, {2, 3, {0}, 1}, {0, 3, {1, 2}, 0},
      {5, 3, {}, 0},  // a stored index from an island with more points
      {7, 2, {}, 0},  {0, 0, {}, -1},
  };
  for (const Case& c : cases) {
    int next = NextSpawnIndex(c.last, c.count, [&](int i) {
      return std::find(c.blocked.begin(), c.blocked.end(), i) == c.blocked.end();
    });
    EXPECT_EQ(next, c.next) << "after " << c.last << " of " << c.count;
  }
  // All shut: the last one tried, ten steps on.
  EXPECT_EQ(NextSpawnIndex(0, 3, [](int) { return false; }), 10 % 3);
}

// The tenth is taken from the full price and rounded down; the open amount just decides whether an
// item counts. Prices 30 and 15 give 3 and 1, and scaling that sum of 4 up to 20 gives 15 and 5.
// Rounding can fall short: 3 and 4 become 8 and 11. A sum of 25 stays as it is, and a sum of zero
// stays zero.
TEST(InvasionRewardTest, ATenthOfTheGoodsStillOpenRaisedToTwentyInAll) {
  using Items = std::vector<ItemWithAmount>;
  struct Case {
    Items full, open, reward;
  } cases[] = {
      {{{1, 30}, {2, 15}}, {{1, 30}, {2, 15}}, {{1, 15}, {2, 5}}},
      {{{1, 30}, {2, 40}}, {{1, 1}, {2, 40}}, {{1, 8}, {2, 11}}},
      {{{1, 100}, {2, 150}}, {{1, 5}, {2, 150}}, {{1, 10}, {2, 15}}},
      {{{1, 30}, {2, 15}}, {{1, 0}, {2, 15}}, {{2, 20}}},  // the fruit was paid in full
      {{{1, 9}, {2, 5}}, {{1, 9}, {2, 5}}, {{1, 0}, {2, 0}}},
      {{{1, 30}}, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(InvasionReward(c.full, c.open), c.reward);
}

// The index modulo 3 picks the column and the index divided by 3 the row, 2.3 apart. Box 7 is in
// row 2, so z is +4.6; box 9 is in row 3, so z is -6.9.
TEST(InvasionRewardTest, BoxesStandInRowsOfThreeAlternatelyInFrontAndBehind) {
  EXPECT_EQ(RewardBoxOffset(0), glm::vec3(0, 0, 0));
  EXPECT_EQ(RewardBoxOffset(1), glm::vec3(-3, 0, 0));
  EXPECT_EQ(RewardBoxOffset(2), glm::vec3(3, 0, 0));
  EXPECT_EQ(RewardBoxOffset(3), glm::vec3(0, 0, -2.3f));
  EXPECT_NEAR(RewardBoxOffset(7).z, 4.6f, 1e-5f);
  EXPECT_NEAR(RewardBoxOffset(9).z, -6.9f, 1e-5f);
}

}  // namespace
}  // namespace tollmere
