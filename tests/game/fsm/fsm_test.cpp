/*
 * Runs a state machine as a component in a real scene and reads the log its states write. An event
 * merely picks the next state; the following frame makes the switch, in the order exit, enter,
 * update. Most tests therefore add transitions, start the machine, send events, run a frame and
 * compare the log. StartRunning and StopRunning act at once, without a frame.
 */
#include "game/foundation/fsm/fsm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace tollmere {
namespace {

// A creature whose states write down what happens to them.
struct Creature {
  std::vector<std::string> log;
};
class Logged : public State<Creature> {
 public:
  // A nonzero finishOnEnter makes the state call Finish while it is still being entered, the case
  // that "quick" is there for.
  Logged(Creature& c, std::string name, int finishOnEnter = 0) : State(c), name_(std::move(name)), finish_(finishOnEnter) {}
  void OnEnter() override {
    _target.log.push_back("enter " + name_);
    if (finish_) Finish();
  }
  void OnUpdate() override { _target.log.push_back("update " + name_); }
  void OnExit() override { _target.log.push_back("exit " + name_); }

 private:
  std::string name_;
  int finish_;
};
class CreatureFSM : public FSM<Creature> {};

class FsmTest : public ::testing::Test {
 protected:
  // The states outlive the machine, which stops (and exits its state) when its world closes.
  Creature creature;
  Logged s1{creature, "S1"}, s2{creature, "S2"}, s3{creature, "S3"}, quick{creature, "Q", 1};
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World001");
  engine::Object& body = scene.Create("Creature");
  CreatureFSM& fsm = body.Add<CreatureFSM>();
  void Frame() { engine.Frame(1 / 30.f); }
  // Empties the log as it returns it, so the next comparison sees just what happened since this
  // call.
  std::vector<std::string> Take() { return std::exchange(creature.log, {}); }
};

TEST_F(FsmTest, StartEntersAtOnceUpdatesFromTheNextStepAndTellsNoChange) {
  int changes = 0;
  // Subscribed before the start, so a count of 0 proves that entering the first state is not
  // reported as a change.
  fsm.OnStateChanged().Subscribe(body, [&] { changes++; });
  fsm.StartRunning(s1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter S1"}));
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"update S1"}));
  EXPECT_EQ(changes, 0);
}

TEST_F(FsmTest, GlobalTransitionsWinAndTheLastEventOfAFrameIsTheOneEntered) {
  fsm.AddTransition(s1, s3, 5);
  fsm.AddGlobalTransition(s2, 5);
  fsm.AddTransition(s1, s3, 6);
  std::vector<std::pair<State<Creature>*, State<Creature>*>> changes;
  fsm.OnStateChanged().Subscribe(body, [&](const StateChange<Creature>& c) { changes.push_back({c.previous, c.current}); });
  fsm.StartRunning(s1);
  Take();
  fsm.Event(5);
  EXPECT_EQ(fsm.CurrentState(), &s1) << "an event only chooses; the step switches";
  // Replaces the choice made by event 5. The frame then makes a single switch from S1 to S3, and
  // S2 is never entered.
  fsm.Event(6);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit S1", "enter S3", "update S3"}));
  EXPECT_EQ(changes, (std::vector<std::pair<State<Creature>*, State<Creature>*>>{{&s1, &s3}}));
  // From S3, which has no transition on 5, the global one still applies.
  fsm.Event(5);
  Frame();
  EXPECT_EQ(fsm.CurrentState(), &s2);
}

TEST_F(FsmTest, AnEventBackToTheCurrentStateCancelsThePendingSwitch) {
  fsm.AddTransition(s1, s2, 1);
  fsm.AddGlobalTransition(s1, 9);
  fsm.StartRunning(s1);
  fsm.Event(1);
  // Event 1 has picked S2; this one picks S1, which is already current. Nothing is left to switch,
  // so S1 is neither exited nor entered again.
  fsm.Event(9);
  Take();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"update S1"}));
}

TEST_F(FsmTest, FinishingInsideEnterLeavesAtTheNextFrame) {
  fsm.AddTransition(s1, quick, 1);
  // FINISHED is the event that Finish raises, so leaving Q needs a transition on it like any
  // other.
  fsm.AddTransition(quick, s2, FSM<Creature>::FINISHED);
  fsm.StartRunning(s1);
  fsm.Event(1);
  Take();
  // Q asks to leave during its own enter, but the choice waits for the next step, so Q still gets
  // one update in this frame.
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit S1", "enter Q", "update Q"}));
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit Q", "enter S2", "update S2"}));
}

TEST_F(FsmTest, StopExitsOnceAndDisablingStopsForGood) {
  fsm.StartRunning(s1);
  fsm.StopRunning();
  // The machine is already stopped, so this call must not exit S1 a second time.
  fsm.StopRunning();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter S1", "exit S1"}));
  fsm.StartRunning(s2);
  // Deactivating the object exits S2, and since the machine is then stopped, the later frame
  // brings no update.
  body.SetActive(false);
  body.SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter S2", "exit S2"})) << "re-enabling does not restart it";
}

TEST_F(FsmTest, AddingAStateAgainErasesItsTransitions) {
  fsm.AddTransition(s1, s2, 1);
  // Registers S1 afresh with no transitions, so event 1 finds nothing to match and S1 stays
  // current.
  fsm.AddState(s1);
  fsm.StartRunning(s1);
  fsm.Event(1);
  Frame();
  EXPECT_EQ(fsm.CurrentState(), &s1);
}

TEST_F(FsmTest, StartingOverwritesAnEarlierChoice) {
  fsm.AddGlobalTransition(s2, 1);
  fsm.Event(1);  // matched while stopped
  // Starting sets S1 and discards the pending S2; otherwise the next frame would switch away at
  // once.
  fsm.StartRunning(s1);
  Frame();
  EXPECT_EQ(fsm.CurrentState(), &s1);
}

}  // namespace
}  // namespace tollmere
