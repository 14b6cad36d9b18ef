/*
 * Steps the timer system by hand in sixteenths of a second and checks on which tick a timer ends.
 * The fixture's Tick runs an engine frame and then the timers, and Watched hooks counters to a new
 * timer's end. The exact frame length lets the tests tell the last tick from the one before it.
 */
#include "game/foundation/timers/timer_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

// Sixteenth-second frames add up exactly.
constexpr float FRAME = 1 / 16.f;

class TimerSystemTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  TimerSystem timers;
  engine::Lifetime listener;
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; i++) {
      // The engine's frame goes first, so that the timers count the time of this frame.
      engine.Frame(FRAME);
      timers.Tick();
    }
  }
  std::shared_ptr<TimerSystem::Timer> Watched(float seconds, int& endings, bool& completed) {
    auto timer = timers.GetTimer(seconds);
    timer->OnTimeOut().Subscribe(listener, [&] { endings++; }, [&] { completed = true; });
    return timer;
  }
};

TEST_F(TimerSystemTest, EndsOnceInTheTickThatReachesItsTime) {
  int endings = 0;
  bool completed = false;
  Watched(2, endings, completed);
  // Two seconds are 32 ticks, so one is still missing here.
  Tick(31);
  EXPECT_EQ(endings, 0);
  Tick();
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(completed);
  Tick(4);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimerSystemTest, IntrosAndOutrosFreezeTimersUntilTheIntroEnds) {
  int endings = 0;
  bool completed = false;
  Watched(1, endings, completed);
  Tick(8);
  // Half a second is left when the freezes begin. Twenty ticks are 1.25 s, so either freeze would
  // end the timer if it let time through. The plus signs turn both lambdas into plain function
  // pointers, which gives the list a single type.
  for (auto freeze : {+[] { EventBroadcaster::Broadcast(Events::StageIntroStart{}); },
                      +[] { EventBroadcaster::Broadcast(Events::StageOutroStart{}); }}) {
    freeze();
    Tick(20);
    EXPECT_EQ(endings, 0);
    EventBroadcaster::Broadcast(Events::StageIntroDone{1});
  }
  Tick(7);
  EXPECT_EQ(endings, 0);
  Tick();
  EXPECT_EQ(endings, 1);
}

TEST_F(TimerSystemTest, AddedTimeExtendsAndNegativeTimeEndsAtTheNextTick) {
  int endingsLong = 0, endingsShort = 0;
  bool c1 = false, c2 = false;
  auto extended = Watched(1, endingsLong, c1);
  auto shortened = Watched(100, endingsShort, c2);
  extended->AddTime(5);
  shortened->AddTime(-200);
  Tick();
  EXPECT_EQ(endingsShort, 1);
  // 1 + 5 seconds are 96 ticks: one has passed, these make 95, and the next one ends it.
  Tick(94);
  EXPECT_EQ(endingsLong, 0);
  Tick();
  EXPECT_EQ(endingsLong, 1);
}

TEST(TimerTextTest, MinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes do not roll over into hours, so 3600 seconds read 60:00.
  for (auto [seconds, text] : {Case{125, "02:05"}, Case{59, "00:59"}, Case{3600, "60:00"}, Case{0, "00:00"}})
    EXPECT_EQ(TimerText(seconds), text) << seconds;
}

}  // namespace
}  // namespace tollmere
