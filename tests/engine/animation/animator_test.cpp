/*
 * Plays small controllers on one hero, frame by frame, and reads the result from the state's name
 * and the height of a joint. Each clip holds its own height, so a height tells which clips were
 * mixed and in what shares. A test hands its controller to Use, which also binds the pose, then
 * gives its orders and runs frames; the pose is read only after a frame or an advance has written
 * it. The cases cover fades, conditions, exit times, blends, layers, state behaviours and the ways
 * time can move the animator.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/animator_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Idle holds the head at 0, Walk at 10.
AnimatorController IdleAndWalk(std::vector<Transition> transitions, std::vector<ParameterDef> parameters = {}) {
  // Idle comes first in the list, and the tests count on the animator starting there though no
  // entry state is named.
  return {.parameters = std::move(parameters),
          .layers = {{.name = "Base",
                      .states = {{.name = "Idle", .clip = Holding(0)}, {.name = "Walk", .clip = Holding(10)}},
                      .transitions = std::move(transitions)}}};
}

TEST_F(AnimatorTest, StartsInTheEntryStateAndWritesTheBoundPose) {
  Use(IdleAndWalk({}));
  EXPECT_EQ(StateName(), "Idle");
  animator.Play("Walk");
  Run(FRAME);
  EXPECT_EQ(StateName(), "Walk");
  EXPECT_FLOAT_EQ(HeadHeight(), 10);
}

// Halfway through a fade of 0.5 s the head stands at 0 * 0.5 + 10 * 0.5 = 5.
TEST_F(AnimatorTest, CrossFadeMixesByElapsedShare) {
  Use(IdleAndWalk({}));
  Run(FRAME);
  animator.CrossFade("Walk", 0.5f);
  Run(0.25f);
  EXPECT_TRUE(animator.InTransition());
  EXPECT_EQ(animator.NextState().name, "Walk");
  EXPECT_NEAR(HeadHeight(), 5, 0.01f);
  // The extra frame carries the fade past its end, so summed float steps that fall a hair short of
  // 0.5 s cannot leave it unfinished.
  Run(0.25f + FRAME);
  EXPECT_FALSE(animator.InTransition());
  EXPECT_EQ(StateName(), "Walk");
  EXPECT_FLOAT_EQ(HeadHeight(), 10);
}

// The second fade starts from the mixed pose, not from either state: 5 + (20 - 5) * 0.5 = 12.5.
// Starting from Idle would give 10 and from Walk 15, both well outside the tolerance.
TEST_F(AnimatorTest, InterruptedFadeLeavesFromThePoseShownThen) {
  AnimatorController c = IdleAndWalk({});
  c.layers[0].states.push_back({.name = "Run", .clip = Holding(20)});
  Use(std::move(c));
  Run(FRAME);
  animator.CrossFade("Walk", 0.5f);
  Run(0.25f);  // head at 5
  animator.CrossFade("Run", 1.f);
  Run(0.5f);
  EXPECT_NEAR(HeadHeight(), 12.5f, 0.1f);  // halfway from 5 to 20, no jump back to 0 or 10
}

// One parameter, one condition on it and one write. `walks` tells whether that write should carry
// the animator from Idle to Walk.
struct TransitionCase {
  const char* what;
  ParameterDef parameter;
  Condition condition;
  std::function<void(Animator&)> set;
  bool walks;
};

class TransitionByParameter : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionByParameter, FollowsTheCondition) {
  const TransitionCase& c = GetParam();
  // With a duration of 0 the change is complete in the frame that sees the condition, so one frame
  // is enough to read the new name.
  Use(IdleAndWalk({{.from = "Idle", .to = "Walk", .when = {c.condition}, .duration = 0}}, {c.parameter}));
  Run(FRAME);
  // Checked before the write, so a condition that already holds for the parameter's starting value
  // fails here and is not mistaken for an effect of `set`.
  EXPECT_EQ(StateName(), "Idle") << c.what;
  c.set(animator);
  Run(FRAME);
  EXPECT_EQ(StateName(), c.walks ? "Walk" : "Idle") << c.what;
}

// A condition with only a name asks whether the bool or trigger is set. Greater is strict: a speed
// of 0.1 against a limit of 0.1 stays in Idle. In the case of the wrong type, the float write
// leaves the int as it was, so it never equals 2.
INSTANTIATE_TEST_SUITE_P(
    Parameters, TransitionByParameter,
    ::testing::Values(
        TransitionCase{"bool set", {"isMoving", ParameterType::Bool}, {"isMoving"},
                       [](Animator& a) { a.SetBool("isMoving", true); }, true},
        TransitionCase{"bool still false", {"isMoving", ParameterType::Bool}, {"isMoving"},
                       [](Animator& a) { a.SetBool("isMoving", false); }, false},
        TransitionCase{"float above", {"speed", ParameterType::Float}, {"speed", Test::Greater, 0.1f},
                       [](Animator& a) { a.SetFloat("speed", 2); }, true},
        TransitionCase{"float not above", {"speed", ParameterType::Float}, {"speed", Test::Greater, 0.1f},
                       [](Animator& a) { a.SetFloat("speed", 0.1f); }, false},
        TransitionCase{"float by id", {"speed", ParameterType::Float}, {"speed", Test::Greater, 0.1f},
                       [](Animator& a) { a.SetFloat(Animator::Hash("speed"), 3); }, true},
        TransitionCase{"int equals", {"mode", ParameterType::Int}, {"mode", Test::Equals, 2},
                       [](Animator& a) { a.SetInteger("mode", 2); }, true},
        TransitionCase{"a write of the wrong type is ignored", {"mode", ParameterType::Int},
                       {"mode", Test::Equals, 2}, [](Animator& a) { a.SetFloat("mode", 2); }, false},
        TransitionCase{"trigger", {"go", ParameterType::Trigger}, {"go"}, [](Animator& a) { a.SetTrigger("go"); },
                       true}));

// The same trigger leads both ways between the states, so a trigger that stayed set would send the
// animator straight back.
TEST_F(AnimatorTest, TriggerIsUsedUpByTheTransitionItFires) {
  Use(IdleAndWalk({{.from = "Idle", .to = "Walk", .when = {{"go"}}, .duration = 0},
                   {.from = "Walk", .to = "Idle", .when = {{"go"}}, .duration = 0}},
                  {{"go", ParameterType::Trigger}}));
  animator.SetTrigger("go");
  Run(FRAME);
  EXPECT_EQ(StateName(), "Walk");
  EXPECT_FALSE(animator.GetBool("go"));
  // The odd number of frames matters: flipping once per frame, five frames would end in Idle and
  // be noticed, while an even number could end in Walk again and hide it.
  Run(FRAME * 5);
  EXPECT_EQ(StateName(), "Walk");  // one trigger, one transition
}

// The transition has no condition, only an exit time of one full pass. The clip lasts 0.5 s, so
// 0.4 s is a normalized time of 0.8 and still in Hit; 0.15 s more makes 0.55 s, past the end.
TEST_F(AnimatorTest, ExitTimeWaitsForThePass) {
  AnimatorController c = IdleAndWalk({{.from = "Hit", .to = "Idle", .exitTime = 1.f, .duration = 0}});
  c.layers[0].states.push_back({.name = "Hit", .clip = Holding(5, 0.5f, false)});
  Use(std::move(c));
  Run(FRAME);
  animator.Play("Hit");
  Run(0.4f);
  EXPECT_EQ(StateName(), "Hit");
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.8f, 0.02f);
  Run(0.15f);
  EXPECT_EQ(StateName(), "Idle");
}

// The transition names no particular source, so it must fire from Walk, which has no transition of
// its own.
TEST_F(AnimatorTest, AnyStateTransitionLeavesWhateverPlays) {
  Use(IdleAndWalk({{.from = ANY_STATE, .to = "Idle", .when = {{"die"}}, .duration = 0}},
                  {{"die", ParameterType::Trigger}}));
  animator.Play("Walk");
  Run(FRAME);
  animator.SetTrigger("die");
  Run(FRAME);
  EXPECT_EQ(StateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedParameterScalesTheState) {
  AnimatorController c = IdleAndWalk({});
  c.parameters.push_back({"attackSpeed", ParameterType::Float, 1});
  // Index 1 is Walk in the list made by IdleAndWalk. Its rate now follows the parameter: 0.25 s at
  // speed 2 covers half of the clip of 1 s.
  c.layers[0].states[1].speedBy = "attackSpeed";
  c.layers[0].states[1].clip = Raising(Head, 1, true);
  Use(std::move(c));
  animator.Play("Walk");
  animator.SetFloat("attackSpeed", 2);
  Run(0.25f);
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.02f);
}

// The blend entries are listed out of order (4, 0, 2), so the neighbours must be found by value.
// Speed 1 lies halfway between 0 and 2 and gives 5; speed 3 lies halfway between 2 and 4 and gives
// (10 + 40) / 2 = 25. Speeds of -1 and 9 lie outside the range and take the end clips, 0 and 40.
TEST_F(AnimatorTest, BlendByFloatMixesTheTwoNearestClips) {
  Use({.parameters = {{"speed", ParameterType::Float}},
       .layers = {{.states = {{.name = "Move",
                               .blendBy = "speed",
                               .blend = {{4, Holding(40)}, {0, Holding(0)}, {2, Holding(10)}}}}}}});
  for (auto [speed, height] : {std::pair{-1.f, 0.f}, {1.f, 5.f}, {3.f, 25.f}, {9.f, 40.f}}) {
    animator.SetFloat("speed", speed);
    Run(FRAME);
    EXPECT_NEAR(HeadHeight(), height, 1e-3f) << "speed " << speed;
  }
}

// The base layer writes no arm, so the arm rests at 0 and half of the upper layer's weight brings
// it to 8 * 0.5 = 4. The upper clip moves the head too, but the head is not in the mask and keeps
// the base's 2.
TEST_F(AnimatorTest, OverrideLayerTouchesOnlyItsJointsByItsWeight) {
  auto holdArms = std::make_shared<Clip>();
  holdArms->joints[ArmL].offset = Keys<glm::vec3>{{0, glm::vec3(0, 8, 0)}};
  holdArms->joints[Head].offset = Keys<glm::vec3>{{0, glm::vec3(0, 8, 0)}};
  Use({.layers = {{.name = "Base", .states = {{.name = "Idle", .clip = Holding(2)}}},
                  {.name = "Rig", .weight = 0, .mask = {ArmL, ArmR}, .states = {{.name = "Hold", .clip = holdArms}}}}});
  int rig = animator.LayerIndex("Rig");
  ASSERT_EQ(rig, 1);
  Run(FRAME);
  EXPECT_FLOAT_EQ(pose[ArmL].offset.y, 0);
  animator.SetLayerWeight(rig, 0.5f);
  Run(FRAME);
  EXPECT_FLOAT_EQ(pose[ArmL].offset.y, 4);
  EXPECT_FLOAT_EQ(HeadHeight(), 2);  // masked out
}

// The additive clip is scaled by its weight and put on top: 2 + 1 * 0.5 = 2.5. Mixed as an
// override it would give 1.5.
TEST_F(AnimatorTest, AdditiveLayerAddsOnTop) {
  auto nod = std::make_shared<Clip>();
  nod->joints[Head].offset = Keys<glm::vec3>{{0, glm::vec3(0, 1, 0)}};
  Use({.layers = {{.states = {{.name = "Idle", .clip = Holding(2)}}},
                  {.weight = 0.5f, .blending = LayerBlending::Additive, .states = {{.name = "Nod", .clip = nod}}}}});
  Run(FRAME);
  EXPECT_FLOAT_EQ(HeadHeight(), 2.5f);
}

// Writes each call into a log that the test owns; the behaviour only keeps a pointer to it.
struct Recorder : StateBehaviour {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void OnStateEnter(Animator&, const StateInfo& s, int) override { log->push_back("enter " + std::string(s.name)); }
  void OnStateExit(Animator&, const StateInfo& s, int) override { log->push_back("exit " + std::string(s.name)); }
};

TEST_F(AnimatorTest, StateBehavioursHearEnterAndExitOnce) {
  std::vector<std::string> log;
  AnimatorController c = IdleAndWalk({{.from = "Idle", .to = "Walk", .when = {{"go"}}, .duration = 0.2f}},
                                     {{"go", ParameterType::Trigger}});
  // A state holds functions that make behaviours, not the behaviours themselves, so each state
  // gets a recorder of its own.
  for (auto& s : c.layers[0].states) s.behaviours.push_back([&log] { return std::make_unique<Recorder>(&log); });
  Use(std::move(c));
  Run(FRAME);
  animator.SetTrigger("go");
  Run(FRAME);
  // The new state is entered when the fade begins, while the old one still plays. The old one's
  // exit is heard only once the fade of 0.2 s is over.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Walk"}));
  Run(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Walk", "exit Idle"}));
}

// A behaviour like the game's layer weight setter: the state sets its layer's weight when entered.
struct SetWeightOnEnter : StateBehaviour {
  void OnStateEnter(Animator& a, const StateInfo&, int layer) override { a.SetLayerWeight(layer, 0.25f); }
};

// The layer starts at weight 1, and its entry state lowers it to 0.25 from inside the enter call.
// The animator must therefore bear being changed while it is calling its behaviours.
TEST_F(AnimatorTest, BehaviourMayChangeTheAnimatorItHears) {
  Use({.layers = {{.states = {{.name = "Idle", .clip = Holding(0)}}},
                  {.weight = 1,
                   .states = {{.name = "Swing",
                               .clip = Holding(1),
                               .behaviours = {[] { return std::make_unique<SetWeightOnEnter>(); }}}}}}});
  Run(FRAME);
  EXPECT_FLOAT_EQ(animator.LayerWeight(1), 0.25f);
}

// Frames alone leave the state at 0; only the explicit step of 0.25 s moves the clip of 1 s, to
// 0.25.
TEST_F(AnimatorTest, ManualModeMovesOnlyWhenAdvanced) {
  Use(IdleAndWalk({}));
  animator.update = AnimatorUpdate::Manual;
  Run(0.5f);
  EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0);
  animator.Advance(0.25f);
  EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.25f);
}

// With the time scale at 0, scaled time stands still, so the half pass reached here can only come
// from unscaled time.
TEST_F(AnimatorTest, UnscaledModePlaysWhilePaused) {
  Use(IdleAndWalk({}));
  Time::SetScale(0);
  animator.update = AnimatorUpdate::Unscaled;
  Run(0.5f);
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.02f);
}

// A parameter's index is its place in the controller's list, and its id is the hash of its name,
// the same key the setters accept.
TEST_F(AnimatorTest, ParametersAreListedInOrderWithTheirIds) {
  Use(IdleAndWalk({}, {{"speed", ParameterType::Float}, {"isDie", ParameterType::Bool}}));
  ASSERT_EQ(animator.ParameterCount(), 2);
  EXPECT_EQ(animator.Parameter(1).name, "isDie");
  EXPECT_EQ(animator.Parameter(1).id, Animator::Hash("isDie"));
  EXPECT_EQ(animator.Parameter(0).type, ParameterType::Float);
}

}  // namespace
