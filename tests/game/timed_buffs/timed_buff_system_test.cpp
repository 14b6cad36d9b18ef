// Timed buffs: one countdown per kind, lengthened by a second start, ended once; stood still through intros.
#include "game/timed_buffs/timed_buff_system.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

constexpr float FRAME = 1 / 16.f;  // adds up exactly

struct Heard {
  std::map<int, int> starts, ends;
};

// Counts into the shared Heard and not into itself, because the system owns the buff and the test
// keeps no pointer to it.
class CountedBuff : public ITimedBuff {
 public:
  CountedBuff(int id, Heard& heard) : id_(id), heard_(heard) {}
  int Id() const override { return id_; }
  void OnBuffStart() override { heard_.starts[id_]++; }
  void OnBuffEnd() override { heard_.ends[id_]++; }

 private:
  int id_;
  Heard& heard_;
};

class TimedBuffTest : public ::testing::Test {
 protected:
  void SetUp() override { buffs.Inject(timers, status); }
  void Add(int id, float seconds) { buffs.AddBuff(std::make_unique<CountedBuff>(id, heard), seconds); }
  // As the system container ticks them: the countdowns first.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) {
      engine.Frame(FRAME);
      timers.Tick();
      buffs.Tick();
    }
  }
  std::vector<int> Shown() const {
    std::vector<int> ids;
    for (auto& timer : status.BuffTimers) ids.push_back(timer->Id);
    return ids;
  }
  // Whole seconds as shown to the player, or -1 when the kind is not on show, which keeps a
  // missing buff apart from one at 0.
  int SecondsOf(int id) const { return status.Find(id) ? status.Find(id)->TimeLeft.Value() : -1; }

  engine::Engine engine;
  TimerSystem timers;
  TimedBuffStatusContext status;
  TimedBuffSystem buffs;
  Heard heard;
};

TEST_F(TimedBuffTest, ASecondStartLengthensTheRunningBuff) {
  Add(3, 60);
  Run(40);
  Add(3, 60);
  Run(FRAME);
  EXPECT_EQ(Shown(), std::vector<int>{3});
  EXPECT_EQ(heard.starts[3], 1);
  // 60 - 40 + 60 is 80, and one frame less is 79.9375. The second buff object is not started, so
  // the start count stays at 1.
  EXPECT_EQ(SecondsOf(3), 79) << "20 s left plus 60, less a frame, shown truncated";
  // Leaves .4375 s on the clock, so the end falls within the half second that follows.
  Run(79.5f);
  EXPECT_EQ(heard.ends[3], 0);
  Run(.5f);
  EXPECT_EQ(heard.ends[3], 1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(buffs.IsRunning(3));
}

TEST_F(TimedBuffTest, KindsRunSideBySideAndEndOnTheirOwn) {
  Add(3, 2);
  Add(1, 5);
  Run(FRAME);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 1}));
  Run(2);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  EXPECT_EQ((std::map<int, int>{{3, 1}}), heard.ends);
  Add(3, 1);
  EXPECT_EQ(heard.starts[3], 2) << "an ended kind starts afresh";
  // A kind that starts again joins at the back of the list instead of taking its old place.
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3}));
}

// A start of no time is still a full buff: it starts at once, is shown, and has its end called.
TEST_F(TimedBuffTest, AStartOfNoTimeShowsZeroAndEndsOnTheNextTick) {
  Add(3, 0);
  EXPECT_EQ(heard.starts[3], 1);
  EXPECT_EQ(SecondsOf(3), 0);
  Run(FRAME);
  EXPECT_EQ(heard.ends[3], 1);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TimedBuffTest, SecondsStandStillFromAnIntroOrOutroUntilTheIntroIsDone) {
  Add(3, 10);
  Run(2);
  EventBroadcaster::Broadcast(Events::StageOutroStart{});
  Run(20);
  // Ten seconds less the two that ran; the twenty since the outro began do not count.
  EXPECT_EQ(SecondsOf(3), 8);
  EventBroadcaster::Broadcast(Events::StageIntroStart{});
  // The intro's start does not set the clock going again, only its end does. So 8 s are left when
  // the last three seconds run, and 5 remain.
  Run(5);
  EventBroadcaster::Broadcast(Events::StageIntroDone{1});
  Run(3);
  EXPECT_EQ(SecondsOf(3), 5);
  EXPECT_EQ(heard.ends[3], 0);
}

}  // namespace
}  // namespace tollmere
