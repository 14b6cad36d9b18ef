/*
 * Checks when and how the lives of a run end, as drawn from an interval and a seed.
 */
#include "restarts.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(RestartSchedule, TakesTurnsAtRandomMomentsTheIntervalApartOnAverage) {
  RestartSchedule schedule(100, 7);
  double sum = 0;
  int long_ = 0;
  for (int i = 0; i < 400; i++) {
    auto r = schedule.Next();
    ASSERT_TRUE(r);
    // Endings alternate strictly, with a quit first; only the moments are random.
    EXPECT_EQ(r->ending, i % 2 ? Ending::Kill : Ending::Quit) << i;
    EXPECT_GE(r->at, 20) << "no life is shorter than a fifth of the interval";
    sum += r->at;
    if (r->at > 250) long_++;
  }
  // The seed is fixed, so this average is the same in each run and the tolerance does not fail by
  // chance.
  EXPECT_NEAR(sum / 400, 100, 15);
  EXPECT_GT(long_, 2) << "now and then a life lasts well beyond the interval";
}

TEST(RestartSchedule, TheSameSeedGivesTheSameMoments) {
  RestartSchedule a(60, 3), b(60, 3), c(60, 4);
  EXPECT_EQ(a.Next()->at, b.Next()->at);
  EXPECT_NE(a.Next()->at, c.Next()->at);
}

TEST(RestartSchedule, NoIntervalNoRestarts) {
  EXPECT_FALSE(RestartSchedule(0, 1).Next());
  EXPECT_FALSE(RestartSchedule(-5, 1).Next());
}

}  // namespace
}  // namespace playtest
