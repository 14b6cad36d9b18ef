/*
 * Steps an engine by fixed frames and checks when timers, Debounce, Delay and routine waits
 * deliver. Values are sent between frames, and handlers note the frame number or the value, so
 * timing is compared as whole frames. The count of the current TimerQueue shows whether finished
 * or cancelled waits have left timers behind. The last test builds its own engine to end it while
 * timers are still waiting.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/reactive/next_value.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/property.h"

using namespace engine;

namespace {

// Seconds per frame, so a wait of 0.5 s is due in frame 5 when it starts before the first frame.
constexpr float FRAME = 0.1f;

// A stepped engine; `heard` records the frame each value arrives in.
class TimingTest : public ::testing::Test {
 protected:
  Engine engine;
  Lifetime owner;
  std::vector<uint64_t> heard;
  void Run(int frames) {
    for (int i = 0; i < frames; i++) engine.Frame(FRAME);
  }
  auto Note() {
    return [this] { heard.push_back(Time::Frame()); };
  }
  size_t Timers() { return TimerQueue::Current().Count(); }
};

TEST_F(TimingTest, TimerFiresOnceAfterItsTimeAndCompletes) {
  bool completed = false;
  Observe::Timer(0.5f).Subscribe(owner, Note(), [&] { completed = true; });
  Run(10);
  EXPECT_EQ(heard, (std::vector<uint64_t>{5}));
  EXPECT_TRUE(completed);
  EXPECT_EQ(Timers(), 0u);
}

TEST_F(TimingTest, TimerOfZeroWaitsAFrame) {
  Observe::Timer(0).Subscribe(owner, Note());
  EXPECT_TRUE(heard.empty());
  Run(1);
  EXPECT_EQ(heard, (std::vector<uint64_t>{1}));
}

TEST_F(TimingTest, RepeatingTimerCountsUp) {
  std::vector<int64_t> ticks;
  Observe::Every(0.3f).Subscribe(owner, [&](int64_t n) {
    ticks.push_back(n);
    heard.push_back(Time::Frame());
  });
  Run(10);
  EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2}));
  EXPECT_EQ(heard, (std::vector<uint64_t>{3, 6, 9}));
}

TEST_F(TimingTest, GameTimeTimerWaitsOutAPauseButAnUnscaledOneDoesNot) {
  Observe::Timer(0.3f).Subscribe(owner, [&] { heard.push_back(1); });
  Observe::Timer(0.3f, true).Subscribe(owner, [&] { heard.push_back(2); });
  // With the scale at 0, five frames add 0.5 s of unscaled time and no game time, so only the
  // second timer fires. The first still needs its full 0.3 s, which the three frames after the
  // scale returns to 1 supply.
  Time::SetScale(0);
  Run(5);
  EXPECT_EQ(heard, (std::vector<uint64_t>{2}));
  Time::SetScale(1);
  Run(3);
  EXPECT_EQ(heard, (std::vector<uint64_t>{2, 1}));
}

TEST_F(TimingTest, DebounceWaitsForAQuietSpell) {
  Subject<int> changes;
  std::vector<int> passed;
  changes.Debounce(0.5f).Subscribe(owner, [&](int v) {
    passed.push_back(v);
    heard.push_back(Time::Frame());
  });
  for (int i = 1; i <= 8; i++) {  // a change every frame for 8 frames: nothing passes yet
    // Change i is made after frame i - 1, so the last one, 8, comes in frame 7. Each change
    // restarts the 0.5 s wait, and five quiet frames later, in frame 12, only 8 passes.
    changes.OnNext(i);
    Run(1);
  }
  EXPECT_TRUE(passed.empty());
  Run(10);
  EXPECT_EQ(passed, (std::vector<int>{8}));
  EXPECT_EQ(heard, (std::vector<uint64_t>{12})) << "0.5 s after the last change, made in frame 7";
}

TEST_F(TimingTest, DelayKeepsOrderAndSpacing) {
  Subject<int> s;
  std::vector<std::pair<int, uint64_t>> out;
  // The 1 is sent in frame 0 and the 2 in frame 1. Both wait two frames, so they arrive in frames
  // 2 and 3 with their gap kept.
  s.Delay(0.2f).Subscribe(owner, [&](int v) { out.push_back({v, Time::Frame()}); });
  s.OnNext(1);
  Run(1);
  s.OnNext(2);
  Run(5);
  EXPECT_EQ(out, (std::vector<std::pair<int, uint64_t>>{{1, 2}, {2, 3}}));
}

TEST_F(TimingTest, DelayFramesCountsFrames) {
  Subject<> s;
  s.DelayFrames(3).Subscribe(owner, Note());
  s.DelayFrames(0).Subscribe(owner, Note());  // a delay of no frames still waits one
  s.OnNext();
  Run(5);
  EXPECT_EQ(heard, (std::vector<uint64_t>{1, 3}));
}

TEST_F(TimingTest, OwnerEndingCancelsTimersOfTheWholeChain) {
  Subject<int> s;
  auto holder = std::make_unique<Lifetime>();
  s.Delay(1).Debounce(1).Subscribe(*holder, Note());
  Observe::Every(0.1f).Subscribe(*holder, Note());
  s.OnNext(1);
  Run(12);  // the delay has passed; the debounce is waiting
  // The repeating timer has been adding to the list all along, so it is emptied here to leave only
  // what arrives after the holder ends.
  heard.clear();
  EXPECT_GT(Timers(), 0u);
  holder.reset();
  EXPECT_EQ(Timers(), 0u);
  EXPECT_EQ(s.ObserverCount(), 0u);
  Run(30);
  EXPECT_TRUE(heard.empty());
}

struct Waiter : Component {
  Subject<int>* source = nullptr;
  std::vector<int> got;
  bool resumed = false;
  Routine Wait() {
    // The result can be empty, so it is tested before it is read.
    auto v = co_await NextValue(source->AsObservable());
    if (v) got.push_back(*v);
    auto again = co_await NextValue(source->Where([](int x) { return x > 10; }));
    if (again) got.push_back(*again);
    resumed = true;
  }
};

TEST_F(TimingTest, RoutineWaitsForTheNextValue) {
  Subject<int> s;
  auto& w = engine.scenes.CreateEmpty("Test").Create("waiter").Add<Waiter>();
  w.source = &s;
  w.StartRoutine(w.Wait());
  Run(3);
  EXPECT_TRUE(w.got.empty());
  s.OnNext(5);
  s.OnNext(6);  // the first wait took 5 and let go
  Run(1);
  // The routine is in its second wait by now: 7 fails the test for more than 10 and 12 passes.
  s.OnNext(7);
  s.OnNext(12);
  Run(1);
  EXPECT_EQ(w.got, (std::vector<int>{5, 12}));
  EXPECT_TRUE(w.resumed);
}

TEST_F(TimingTest, RoutineEndingDropsItsWait) {
  Subject<int> s;
  Object& o = engine.scenes.CreateEmpty("Test").Create("waiter");
  auto& w = o.Add<Waiter>();
  w.source = &s;
  w.StartRoutine(w.Wait());
  // No frame has run yet, so StartRoutine itself must have carried the routine to its first wait.
  EXPECT_EQ(s.ObserverCount(), 1u);
  o.Destroy();
  Run(1);
  EXPECT_EQ(s.ObserverCount(), 0u);
}

}  // namespace

namespace {

// A service made before the timer queue, so it ends after it.
struct EarlyService : Lifetime {
  Subject<int> changes;
};

TEST(TeardownTest, TheEngineMayEndWithTimersStillWaiting) {
  // Shared with the handlers by value, so the counter stays alive for any call made while the
  // engine is being torn down.
  auto heard = std::make_shared<int>(0);
  {
    Engine engine;
    auto& early = engine.Service<EarlyService>();
    early.changes.Debounce(1).Delay(1).Subscribe(early, [heard] { ++*heard; });
    Observe::Every(0.1f).Subscribe(early, [heard] { ++*heard; });
    early.changes.OnNext(1);
    engine.Frame(FRAME);
    EXPECT_GT(TimerQueue::Current().Count(), 0u);
  }
  // An upper bound, because the test is about ending cleanly: the repeating timer may fire in the
  // single frame, and one further call is tolerated.
  EXPECT_LE(*heard, 2);
}

}  // namespace
