#include "restarts.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(RestartSchedule, TakesTurnsAtRandomMomentsAroundTheInterval) {
  RestartSchedule schedule(100, 7);
  std::vector<double> moments;
  for (int i = 0; i < 40; i++) {
    auto r = schedule.Next();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ending, i % 2 ? Ending::Kill : Ending::Quit) << i;
    EXPECT_GE(r->at, 50);
    EXPECT_LE(r->at, 150);
    moments.push_back(r->at);
  }
  std::sort(moments.begin(), moments.end());
  EXPECT_GT(moments.back() - moments.front(), 40) << "the moments should spread, not repeat";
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
