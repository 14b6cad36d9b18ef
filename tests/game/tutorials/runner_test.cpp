/*
 * Tests the runner and the navigator arrow, first together through tutorials started and ended by
 * hand, then the arrow alone with targets set directly. The runner half checks which tutorials are
 * activated, whose target is shown and that an end is stored before it is announced. The arrow
 * half follows its states of pointing, locked on, resetting and deactivated, so the lengths of its
 * runs matter.
 */
#include "tutorial_fixture.h"

namespace tollmere::testing {
namespace {

using Runner = TutorialFixture;

TEST_F(Runner, ACompletedTutorialIsNeverActivated) {
  // Stored before the runner is made, so the runner finds the mark when it decides what to
  // activate.
  TutorialHandler::SetCompleted(5);
  ScriptedTutorial done(5), open(6);
  done.target.Set(Spot({10, 0, 10}));
  MakeRunner({&done, &open});
  EXPECT_FALSE(done.activated);
  EXPECT_TRUE(open.activated);
  // The tutorial has a target and now a start, so the arrow stays off only because the runner does
  // not listen to it.
  done.start.OnNext();
  Run(1.5f);
  EXPECT_TRUE(arrow->IsDeactivated());
  EXPECT_FALSE(ArrowShown());
}

TEST_F(Runner, ATargetSetBeforeTheStartIsPointedAtOnce) {
  ScriptedTutorial t(0);
  t.target.Set(Spot({10, 0, 10}));
  MakeRunner({&t});
  t.start.OnNext();
  Run(0.1f);
  EXPECT_TRUE(arrow->IsPointing());
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(Marker(), glm::vec3(10, 0, 10));
}

TEST_F(Runner, TheLastTargetWinsAndTheFirstEndSwitchesTheArrowOff) {
  ScriptedTutorial a(0), b(2);
  a.target.Set(Spot({10, 0, 10}));
  b.target.Set(Spot({-12, 0, 10}));
  MakeRunner({&a, &b});
  a.start.OnNext();
  Run(0.1f);
  b.start.OnNext();
  Run(1.2f);  // shrinks for the old target, then points at the new one
  EXPECT_TRUE(arrow->IsPointing());
  EXPECT_EQ(Marker(), glm::vec3(-12, 0, 10));
  // The arrow is pointing at the other tutorial's target, yet this end still switches it off; the
  // runner does not ask whose target is shown.
  a.end.OnNext();
  Run(0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(completed, std::vector<int>{0});
  // The one still running brings the arrow back when its target changes.
  b.target.Set(Spot({0, 0, 20}));
  Run(0.1f);
  EXPECT_TRUE(arrow->IsPointing());
  EXPECT_EQ(Marker(), glm::vec3(0, 0, 20));
}

TEST_F(Runner, ATutorialStartedTwiceEndsTwiceAndIsStoredBeforeItIsTold) {
  ScriptedTutorial t(1);
  t.target.Set(Spot({10, 0, 10}));
  MakeRunner({&t});
  t.start.OnNext();
  // Each start adds a listener for the end, so the single end below is announced twice.
  t.start.OnNext();
  t.end.OnNext();
  EXPECT_EQ(completed, (std::vector<int>{1, 1}));
  // Noted inside the completion listener, so true means the mark was already saved at that moment.
  EXPECT_EQ(storedWhenTold, (std::vector<bool>{true, true}));
  EXPECT_TRUE(TutorialHandler::HaveCompleted(1));
  EXPECT_EQ(Prefs::GetInt("tutorial_1"), 1);
}

TEST_F(Runner, TheArrowIsHiddenWhileTheIntroPlays) {
  ScriptedTutorial t(0);
  MakeRunner({&t});
  // The intro hides the visual itself, not the holder that ArrowShown looks at, so the two are
  // separate switches.
  EventBroadcaster::Broadcast(Events::StageIntroStart{});
  EXPECT_FALSE(visual->ActiveSelf());
  EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 1});
  EXPECT_TRUE(visual->ActiveSelf());
}

TEST_F(Runner, ATargetOfNothingSwitchesTheArrowOffWhileTheTutorialRuns) {
  ScriptedTutorial t(0);
  t.target.Set(Spot({10, 0, 10}));
  MakeRunner({&t});
  t.start.OnNext();
  Run(0.1f);
  // Null is a valid target: the arrow goes off, but the tutorial has not ended and nothing is
  // completed.
  t.target.Set(nullptr);
  Run(0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());
  EXPECT_TRUE(completed.empty());
}

using Arrow = TutorialFixture;

TEST_F(Arrow, LocksOnWithinFiveUnitsAndLetsGoBeyond) {
  struct Case {
    float distance;
    bool locked;
  };
  // The limit counts as inside: 5.0 locks on, while 5.01 only points.
  for (Case c : {Case{5.0f, true}, Case{5.01f, false}, Case{3, true}, Case{8, false}}) {
    SCOPED_TRACE(c.distance);
    auto& a = MakeArrow();
    a.SetTarget(&Spot({c.distance, 0, 0}));
    Run(0.1f);
    EXPECT_EQ(a.IsLockedOn(), c.locked);
    EXPECT_EQ(a.IsPointing(), !c.locked);
    a.GetObject().Destroy();
    a.target->Destroy();
    // Lets the destruction settle before the next case builds a new arrow.
    Frame();
  }
}

TEST_F(Arrow, ALockedArrowFliesOntoTheGoalAndBackWhenThePlayerLeaves) {
  auto& a = MakeArrow();
  a.SetTarget(&Spot({4, 0, 0}));
  Run(0.6f);
  ASSERT_TRUE(a.IsLockedOn());
  EXPECT_EQ(visual->Parent(), a.targetHolder.Get());
  // The holder hangs 4 above the marker, so for a goal at (4, 0, 0) the visual comes to rest at
  // (4, 4, 0).
  EXPECT_NEAR(glm::distance(visual->Position(), glm::vec3(4, 4, 0)), 0, 1e-3f);
  a.GetObject().SetPosition({-10, 0, 0});  // 14 units away
  Run(0.6f);
  EXPECT_TRUE(a.IsPointing());
  EXPECT_EQ(visual->Parent(), holder);
}

TEST_F(Arrow, PointsWhereAMovingTargetStoodWhenPointingBegan) {
  auto& a = MakeArrow();
  engine::Object& egg = Spot({10, 0, 0});
  a.SetTarget(&egg);
  Run(0.1f);
  egg.SetPosition({20, 0, 20});
  Run(0.5f);
  // The marker took the egg's position when pointing began and does not follow it to (20, 0, 20).
  EXPECT_EQ(Marker(), glm::vec3(10, 0, 0));
  // The arrow's own object turns toward the marker, about the vertical only.
  EXPECT_NEAR(a.GetObject().Forward().x, 1, 1e-3f);
  EXPECT_NEAR(a.GetObject().Forward().y, 0, 1e-3f);
}

TEST_F(Arrow, ANewTargetDuringTheShrinkIsPointedAtOnceTheShrinkEnds) {
  auto& a = MakeArrow();
  a.SetTarget(&Spot({10, 0, 0}));
  Run(0.6f);
  a.SetTarget(&Spot({0, 0, 12}));
  Run(0.2f);
  ASSERT_TRUE(a.IsResetting());
  a.SetTarget(&Spot({-15, 0, 0}));
  // 0.4 seconds into the shrink in all. The marker has not moved yet, and the target at (0, 0, 12)
  // is dropped without being shown.
  Run(0.2f);
  EXPECT_TRUE(a.IsResetting());  // the shrink goes on
  EXPECT_EQ(Marker(), glm::vec3(10, 0, 0));
  Run(0.3f);
  EXPECT_TRUE(a.IsPointing());
  EXPECT_EQ(Marker(), glm::vec3(-15, 0, 0));
  Run(0.6f);
  EXPECT_NEAR(grower->LocalScale().x, 1, 1e-3f);
}

TEST_F(Arrow, ADeactivationDuringTheShrinkCancelsThePointing) {
  auto& a = MakeArrow();
  a.SetTarget(&Spot({10, 0, 0}));
  Run(0.6f);
  a.SetTarget(&Spot({0, 0, 12}));
  Run(0.2f);
  // A target is waiting for the shrink to end. The second that follows is longer than the shrink,
  // so a pointing left pending would show up.
  a.Deactivate();
  Run(1);
  EXPECT_TRUE(a.IsDeactivated());
  EXPECT_FALSE(ArrowShown());
}

}  // namespace
}  // namespace tollmere::testing
