/*
 * Checks when routines started on components run: up to the first wait inside StartRoutine, then
 * once a frame, until they finish, are stopped or lose their owner. Small components log or count
 * what their routine does, and Run moves the engine on, so a test compares what was recorded
 * before and after a number of frames. The last test checks when a Ref notices that its object is
 * gone.
 */
#include "engine/core/engine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Counter : Component {
  std::vector<std::string>* log;
  explicit Counter(std::vector<std::string>* l) : log(l) {}
  Routine Tick(int n) {
    for (int i = 0; i < n; i++) {
      log->push_back(fmt::format("tick {}", i));
      // Waits after every line, the last one too, so the routine needs one more frame to finish
      // after its final tick.
      co_await NextFrame();
    }
  }
  Routine Outer() {
    log->push_back("outer in");
    co_await Tick(2);
    log->push_back("outer out");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Test");
  std::vector<std::string> log;
  void Run(int frames) {
    for (int i = 0; i < frames; i++) engine.Frame(1 / 60.f);
  }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOnceAFrame) {
  auto& c = scene.Create("o").Add<Counter>(&log);
  c.StartRoutine(c.Tick(3));
  EXPECT_EQ(log, (std::vector<std::string>{"tick 0"}));
  Run(2);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, NestedRoutineReturnsToItsCaller) {
  auto& c = scene.Create("o").Add<Counter>(&log);
  c.StartRoutine(c.Outer());
  Run(3);
  // The inner routine's first tick comes in the same call as "outer in", and its end lets the
  // outer one go on.
  EXPECT_EQ(log, (std::vector<std::string>{"outer in", "tick 0", "tick 1", "outer out"}));
}

TEST_F(RoutineTest, EndsWithItsOwner) {
  Object& o = scene.Create("o");
  auto& c = o.Add<Counter>(&log);
  RoutineHandle h = c.StartRoutine(c.Tick(100));
  o.Destroy();
  Run(1);  // destruction happens at the end of the frame
  EXPECT_FALSE(h.Running());
  // Taken after the frame that destroys the owner, so just what is logged later would count
  // against it.
  size_t seen = log.size();
  Run(5);
  EXPECT_EQ(log.size(), seen);
  EXPECT_EQ(engine.routines.Count(), 0u);
}

struct SelfStopper : Component {
  RoutineHandle self;
  int resumed = 0;
  Routine Body() {
    while (true) {
      // Counts the first run inside StartRoutine as well, so ten frames would bring it to 11 if
      // the stop had no effect.
      resumed++;
      if (resumed == 3) self.Stop();  // stops at the next wait, not in the middle of this line
      co_await NextFrame();
    }
  }
};

TEST_F(RoutineTest, MayStopItself) {
  auto& c = scene.Create("o").Add<SelfStopper>();
  c.self = c.StartRoutine(c.Body());
  Run(10);
  EXPECT_EQ(c.resumed, 3);
}

struct Waiter : Component {
  double doneAt = -1;
  Routine Body(float seconds) {
    co_await Seconds(seconds);
    doneAt = Time::Now();
  }
};

TEST_F(RoutineTest, SecondsFollowGameTimeAndZeroLastsAFrame) {
  auto& a = scene.Create("a").Add<Waiter>();
  auto& b = scene.Create("b").Add<Waiter>();
  a.StartRoutine(a.Body(0));
  b.StartRoutine(b.Body(0.5f));
  // Even a wait of 0 seconds gives way until the next frame.
  EXPECT_LT(a.doneAt, 0);
  Run(1);
  EXPECT_GT(a.doneAt, 0);
  Time::SetScale(0.5f);
  Run(40);  // 40 frames at half speed are a third of a second of game time
  // One full frame and 40 at half speed come to 0.35 seconds, short of 0.5. The next 30 add 0.25
  // and pass it.
  EXPECT_LT(b.doneAt, 0);
  Run(30);
  EXPECT_GE(b.doneAt, 0.5);
}

TEST(RefTest, ReadsFalseOnceTargetIsDestroyedAtFrameEnd) {
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Test");
  Object& o = scene.Create("o");
  Ref<Object> ref = o;
  o.Destroy();
  // Destroy only queues the object, so until the frame ends the reference still finds it.
  EXPECT_TRUE(ref);
  engine.Frame(0.016f);
  EXPECT_FALSE(ref);
  Object& reused = scene.Create("p");  // may take the freed slot; the old handle must still read false
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<Object>(reused));
}

}  // namespace
