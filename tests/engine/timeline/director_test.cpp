/*
 * Checks that a director plays a timeline: it switches objects on and off, moves them, drives
 * animators and custom tracks, and raises signals in order. The fixture builds a small scene, and
 * Use attaches a timeline, binds the lid and records what is heard. Tests then move time either by
 * engine frames through Run or in one jump through Advance. Both must give the same signals,
 * however large the step.
 */
#include "engine/timeline/director.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

constexpr float FRAME = 1 / 60.f;

// Has no behaviour; it only gives the signal handlers a component to belong to.
struct Listener : Component {};

// A treasure box opening: the lid shows from 0.5 s to 1.5 s, "burst" at 1 s, "done" at the 2 s end.
class DirectorTest : public ::testing::Test {
 protected:
  // Members are initialised in order of declaration, so the engine must come before the scene, and
  // the scene before its objects.
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Stage");
  Object& box = scene.Create("Box");
  Object& lid = scene.Create("Lid");
  Director& director = box.Add<Director>();
  Listener& listener = scene.Create("Listener").Add<Listener>();
  std::vector<std::string> heard;
  int stops = 0;

  // Handlers are attached before play begins, since a signal at time 0 would otherwise be missed.
  void Use(Timeline timeline) {
    director.SetTimeline(std::make_shared<Timeline>(std::move(timeline)));
    director.Bind("Lid", lid);
    for (const char* name : {"start", "burst", "done"})
      director.OnSignal(name, listener, [this, name] { heard.push_back(name); });
    director.OnStopped(listener, [this] { stops++; });
  }
  void UseOpening(AfterPlay after = AfterPlay::LeaveAsIs) {
    Use({.duration = 2,
         .activations = {{.binding = "Lid", .active = {{0.5f, 1.5f}}, .after = after}},
         .signals = {{0, "start"}, {1, "burst"}, {2, "done"}}});
  }
  void Run(float seconds) {
    // Rounds to whole frames: 0.75 s is 45. Cutting off the fraction could lose a frame when the
    // division lands just below a whole number.
    for (int frames = static_cast<int>(std::lround(seconds / FRAME)); frames > 0; frames--) engine.Frame(FRAME);
  }
  using Heard = std::vector<std::string>;
};

TEST_F(DirectorTest, ActivationFollowsItsSpans) {
  UseOpening();
  director.Play();
  // No frame has run yet, so Play itself must apply the state at time 0, which lies outside the
  // lid's span.
  EXPECT_FALSE(lid.ActiveSelf());
  Run(0.75f);
  EXPECT_TRUE(lid.ActiveSelf());
  // Brings the time to 1.75 s, past the end of the span at 1.5 s.
  Run(1.f);
  EXPECT_FALSE(lid.ActiveSelf());
}

TEST_F(DirectorTest, SignalsOnceEachThenStopsAtTheEnd) {
  UseOpening();
  director.Play();
  Run(3);
  EXPECT_EQ(heard, (Heard{"start", "burst", "done"}));
  EXPECT_EQ(director.State(), DirectorState::Stopped);
  EXPECT_EQ(stops, 1);
}

TEST_F(DirectorTest, OneHugeStepPassesEverySignal) {
  UseOpening();
  director.Play();
  // Goes far beyond the end in one call. Signals inside the step must be raised in time order, and
  // the stop reported once.
  director.Advance(10);
  EXPECT_EQ(heard, (Heard{"start", "burst", "done"}));
  EXPECT_EQ(stops, 1);
}

TEST_F(DirectorTest, LoopSignalsEachPass) {
  UseOpening();
  director.wrap = DirectorWrap::Loop;
  director.Play();
  director.Advance(1.5f);
  director.Advance(3.f);  // to 4.5 s: the rest of the first pass, all of the second, the start of the third
  EXPECT_EQ(heard, (Heard{"start", "burst", "done", "start", "burst", "done", "start"}));
  // 4.5 s less two passes of 2 s leaves 0.5 s. Going round does not count as stopping.
  EXPECT_NEAR(director.Time(), 0.5, 1e-6);
  EXPECT_EQ(stops, 0);
}

TEST_F(DirectorTest, HoldKeepsTheLastFrameAndPlays) {
  UseOpening();
  director.wrap = DirectorWrap::Hold;
  director.Play();
  Run(3);
  EXPECT_TRUE(director.Playing());
  // Time is held at the exact end, and the signal there must not repeat in the frames that follow.
  EXPECT_DOUBLE_EQ(director.Time(), 2);
  EXPECT_EQ(heard, (Heard{"start", "burst", "done"}));
}

TEST_F(DirectorTest, PausedTimeStandsStill) {
  UseOpening();
  director.Play();
  Run(0.25f);
  director.Pause();
  Run(2);
  EXPECT_NEAR(director.Time(), 0.25, 0.02);
  director.Resume();
  // Continues from about 0.25 s to 1.25 s, past "burst" at 1 s but short of "done" at 2 s. Had the
  // pause counted, "done" would have been heard.
  Run(1);
  EXPECT_EQ(heard, (Heard{"start", "burst"}));
}

struct AfterCase {
  AfterPlay after;
  bool lidActive;
};

class DirectorAfterPlay : public DirectorTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(DirectorAfterPlay, StopLeavesTheObjectAsTold) {
  UseOpening(GetParam().after);
  director.Play();
  Run(1);  // lid on
  director.Stop();
  EXPECT_EQ(lid.ActiveSelf(), GetParam().lidActive);
  EXPECT_EQ(stops, 1);
}

// Revert expects true because the lid was active before Play, even though the timeline switched it
// off at time 0. The next test covers the opposite start.
INSTANTIATE_TEST_SUITE_P(After, DirectorAfterPlay,
                         ::testing::Values(AfterCase{AfterPlay::LeaveAsIs, true}, AfterCase{AfterPlay::Inactive, false},
                                           AfterCase{AfterPlay::Revert, true}, AfterCase{AfterPlay::Active, true}));

TEST_F(DirectorTest, RevertRestoresTheStateBeforePlay) {
  // Set before Play, which is the state that Revert must remember.
  lid.SetActive(false);
  UseOpening(AfterPlay::Revert);
  director.Play();
  Run(1);
  director.Stop();
  EXPECT_FALSE(lid.ActiveSelf());
}

TEST_F(DirectorTest, TransformTrackMovesTheBoundObject) {
  Use({.transforms = {{.binding = "Lid", .position = {{0, glm::vec3(0)}, {1, glm::vec3(0, 2, 0)}}}}});
  director.Play();
  Run(0.5f);
  // Halfway between the keys at 0 s and 1 s, y is half of 2.
  EXPECT_NEAR(lid.LocalPosition().y, 1, 0.05f);
}

TEST_F(DirectorTest, AnimatorTrackSetsParametersAsPlayPasses) {
  Animator& animator = lid.Add<Animator>();
  // Both states share one empty clip, since only the parameter and the state's name are checked.
  auto still = std::make_shared<Clip>();
  animator.SetController(std::make_shared<AnimatorController>(AnimatorController{
      .parameters = {{"open", ParameterType::Bool}},
      .layers = {{.states = {{.name = "Shut", .clip = still}, {.name = "Open", .clip = still}}}}}));
  Use({.animators = {{.binding = "Lid",
                      .keys = {{.time = 0.5f, .kind = AnimatorKey::Bool, .name = "open", .value = 1},
                               {.time = 1, .kind = AnimatorKey::Play, .name = "Open"}}}}});
  director.Play();
  Run(0.25f);
  EXPECT_FALSE(animator.GetBool("open"));
  // Reaches 1.25 s, passing the parameter key at 0.5 s and the play key at 1 s.
  Run(1);
  EXPECT_TRUE(animator.GetBool("open"));
  EXPECT_EQ(animator.CurrentState().name, "Open");
}

// A track kind of the game's own: it hears the weight of each of its clips every frame.
struct WeightRecorder : TrackMixer {
  std::vector<float>* last;
  Object** bound;
  WeightRecorder(std::vector<float>* l, Object** b) : last(l), bound(b) {}
  void Process(Object* o, std::span<const float> weights) override {
    *bound = o;
    // Copies the weights, because a span only refers to values owned elsewhere.
    last->assign(weights.begin(), weights.end());
  }
};

TEST_F(DirectorTest, CustomTrackHearsClipWeights) {
  std::vector<float> weights;
  Object* bound = nullptr;
  Use({.custom = {{.binding = "Lid",
                   .clips = {{.start = 0, .end = 1, .easeIn = 0.5f}, {.start = 1.5f, .end = 2, .easeOut = 0.5f}},
                   .mixer = [&] { return std::make_unique<WeightRecorder>(&weights, &bound); }}}});
  director.Play();
  // At 0.25 s the first clip is halfway through its 0.5 s ease in, so it weighs 0.5, and the
  // second has not begun.
  director.Advance(0.25f);
  EXPECT_EQ(bound, &lid);
  EXPECT_EQ(weights, (std::vector<float>{0.5f, 0}));
  // At 1.75 s the first clip is over, and the second has 0.25 s left of its 0.5 s ease out, which
  // again gives 0.5.
  director.Advance(1.5f);
  EXPECT_EQ(weights, (std::vector<float>{0, 0.5f}));
}

TEST_F(DirectorTest, SignalHandlerMayStopPlay) {
  UseOpening();
  // Joins the recording handler instead of replacing it, so "burst" is still heard. Stopping in
  // the middle of a step must end that step's remaining signals, and must not be reported a second
  // time.
  director.OnSignal("burst", listener, [this] { director.Stop(); });
  director.Play();
  director.Advance(5);
  EXPECT_EQ(heard, (Heard{"start", "burst"}));  // "done" belonged to the stopped play
  EXPECT_EQ(stops, 1);
}

}  // namespace
