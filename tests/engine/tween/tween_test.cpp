/*
 * Runs tweens on a stepped engine and checks the values they write, when their callbacks fire and
 * what ends them. Most tests create tweens on the fixture's box, advance time with Run and then
 * read either the object or a local that the setter lambda fills. Those lambdas capture locals by
 * reference, so the locals have to outlive the frames that use them. Later tests cover the ways a
 * tween stops: completion, Kill, the end of its object and the end of the engine.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tracks.h"
#include "tween_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TEST_F(TweenTest, MovesReachTheirTargetsInTime) {
  Object& parent = scene.Create("parent");
  parent.SetPosition({10, 0, 0});
  Object& child = scene.Create("child", &parent);
  Tween::Move(box, {1, 2, 3}, 1);
  Tween::LocalMove(child, {0, 5, 0}, 0.5f);
  Run(0.5f);
  // Only a range is checked here; the default OutQuad puts x at 0.75 after half the time.
  EXPECT_GT(box.Position().x, 0.5f);
  EXPECT_LT(box.Position().x, 1);
  // The local target is added to the parent's place: {10, 0, 0} + {0, 5, 0}.
  ExpectNear(child.Position(), {10, 5, 0});
  Run(0.6f);
  ExpectNear(box.Position(), {1, 2, 3});
  EXPECT_EQ(Playing(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tween::Float(box, 0, 100, 1, [this](float v) { box.SetLocalScale(v); });
  Run(0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 * 100 = 75; a linear default would give
  // 50.
  EXPECT_NEAR(box.LocalScale().x, 75, 0.01f);
}

TEST_F(TweenTest, ScaleRotateAndValuesEndWhereAsked) {
  Object& spinner = scene.Create("spinner");
  Object& turner = scene.Create("turner");
  float level = 0;
  glm::vec4 colour{1, 1, 1, 1};
  Tween::Scale(box, 2, 0.3f).Ease(Ease::OutBack);
  Tween::Rotate(turner, {0, 90, 0}, 0.3f);
  Tween::LocalRotate(spinner, {0, 360, 0}, 1, RotateMode::Beyond360).Ease(Ease::Linear);
  // This form takes a getter instead of a start value, so the tween begins from what the variable
  // holds.
  Tween::Float(box, [&] { return level; }, [&](float v) { level = v; }, 1, 0.3f);
  Tween::Colour(box, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, {1, 0, 0, 0}, 0.3f);
  Run(0.5f);
  ExpectNear(box.LocalScale(), glm::vec3(2));
  ExpectSameTurn(turner.Rotation(), FromEuler({0, 90, 0}));
  EXPECT_NEAR(spinner.LocalEuler().y, 180, 0.01f) << "half way round a whole turn, not the short way to 0";
  EXPECT_EQ(level, 1);
  ExpectNear(glm::vec3(colour), {1, 0, 0});
  EXPECT_EQ(colour.a, 0);
  Run(0.5f);
  // A full turn can end as the negated identity quaternion, which ExpectSameTurn accepts as the
  // same rotation.
  ExpectSameTurn(spinner.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TweenTest, RelativeMovesByTheAmount) {
  box.SetPosition({1, 1, 1});
  Tween::Move(box, {0, 2, 0}, 0.2f).Relative();
  Run(0.3f);
  ExpectNear(box.Position(), {1, 3, 1});
}

TEST_F(TweenTest, PathPassesThroughEveryPointAtAnEvenPace) {
  std::vector<glm::vec3> sampled;
  Tween::Path(box, {{5, 3, 0}, {10, 0, 0}}, 1).Ease(Ease::Linear).OnUpdate(box, [&] { sampled.push_back(box.Position()); });
  Run(1.1f);
  ExpectNear(box.Position(), {10, 0, 0});
  float nearestToMiddle = 1e9f;
  for (auto p : sampled) nearestToMiddle = std::min(nearestToMiddle, glm::distance(p, {5, 3, 0}));
  EXPECT_LT(nearestToMiddle, 0.05f) << "the curve goes through the middle point, at half its length";
  ASSERT_GE(sampled.size(), 10u);
  // Frames are 0.1 s and the first sample is at 0.1, so index 1 to 2 covers 0.2 to 0.3 of the path
  // and 6 to 7 covers 0.7 to 0.8. With a linear ease the two distances should match.
  float first = glm::distance(sampled[1], sampled[2]), later = glm::distance(sampled[6], sampled[7]);
  EXPECT_NEAR(first, later, first * 0.05f);
}

TEST_F(TweenTest, PunchesAndShakesLeaveThingsWhereTheyWere) {
  Object& punched = scene.Create("punched");
  Object& shaken = scene.Create("shaken");
  Object& wobbled = scene.Create("wobbled");
  punched.SetLocalPosition({1, 0, 0});
  float furthest = 0, furthestShake = 0;
  // Linear ease keeps time even, so one swing peaks a quarter of the way in, at 0.125 s of the 0.5
  // s.
  Tween::PunchPosition(punched, {0, 1.2f, 0}, 0.5f, {.vibrato = 1, .elasticity = 0}).Ease(Ease::Linear).OnUpdate(punched, [&] {
    furthest = std::max(furthest, punched.LocalPosition().y);
    EXPECT_GE(punched.LocalPosition().y, -CLOSE) << "no elasticity: never below the start";
  });
  Tween::ShakeRotation(shaken, 0.2f, glm::vec3(15), {.vibrato = 10, .randomness = 90}).OnUpdate(shaken, [&] {
    furthestShake = std::max(furthestShake, glm::degrees(glm::angle(shaken.LocalRotation())));
  });
  Tween::PunchScale(wobbled, glm::vec3(0.5f), 0.1f, {.vibrato = 1, .elasticity = 1});
  // Frames of 0.01 s give samples at 0.12 and 0.13, close enough to the peak at 0.125 for the
  // tolerance of 0.02. The usual 0.1 s frames would step over it.
  Run(0.6f, 0.01f);
  ExpectNear(punched.LocalPosition(), {1, 0, 0});
  EXPECT_NEAR(furthest, 1.2f, 0.02f);
  ExpectSameTurn(shaken.LocalRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_GT(furthestShake, 5);
  ExpectNear(wobbled.LocalScale(), glm::vec3(1));
}

TEST(PunchSwingTest, GoesOutFullyThenDiesAway) {
  EXPECT_EQ(PunchSwing(0, 1, 1), 0);
  EXPECT_NEAR(PunchSwing(0.25f, 1, 1), 1, 1e-5f);   // the first half-swing peaks a quarter of the way in
  EXPECT_LT(PunchSwing(0.75f, 1, 1), -0.2f);        // then swings past the start
  EXPECT_EQ(PunchSwing(0.75f, 1, 0), 0);            // unless there is no elasticity
  EXPECT_NEAR(PunchSwing(1, 10, 1), 0, 1e-6f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  int completed = 0;
  // With no duration there is still one update to wait for: the setter and the callback run in the
  // next frame, not inside this call. The later Run shows that completion is not reported again.
  Tween::Scale(box, 3, 0).OnComplete(box, [&] { completed++; });
  EXPECT_EQ(box.LocalScale().x, 1) << "nothing happens before the update";
  Run(FRAME);
  EXPECT_EQ(box.LocalScale().x, 3);
  Run(1);
  EXPECT_EQ(completed, 1);
}

// One row of the loop table; name becomes part of the generated test's name, so it has to be
// unique and without spaces.
struct LoopCase {
  const char* name;
  LoopType type;
  // -1 means loop without end; other values count the passes, the first included.
  int loops;
  float at;  // seconds into a linear tween of 1 s from 0 to 10
  float expected;
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValueAtTime) {
  const LoopCase& c = GetParam();
  // Starts at a value that no row expects, so a setter that never ran fails the test.
  float value = -1;
  Tween::Float(box, 0, 10, 1, [&](float v) { value = v; }).Ease(Ease::Linear).Loops(c.loops, c.type);
  // 1.3 s is 0.3 into the second pass: Restart gives 3, Yoyo runs back from 10 and gives 7.
  // Incremental adds 10 for each pass done, so 2.5 s gives 20 + 5 = 25. Rows with a time past the
  // last pass check the resting value.
  Run(c.at);
  EXPECT_NEAR(value, c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoopTest,
    ::testing::Values(LoopCase{"RestartMidSecondLoop", LoopType::Restart, 3, 1.3f, 3},
                      LoopCase{"RestartEndsAtTheEnd", LoopType::Restart, 3, 4, 10},
                      LoopCase{"YoyoComesBack", LoopType::Yoyo, 2, 1.3f, 7},
                      LoopCase{"YoyoOfTwoEndsAtTheStart", LoopType::Yoyo, 2, 3, 0},
                      LoopCase{"YoyoOfThreeEndsAtTheEnd", LoopType::Yoyo, 3, 4, 10},
                      LoopCase{"IncrementalGoesOn", LoopType::Incremental, 3, 2.5f, 25},
                      LoopCase{"IncrementalEnds", LoopType::Incremental, 3, 4, 30},
                      LoopCase{"ForeverKeepsGoing", LoopType::Restart, -1, 50.4f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, LoopsReportEachStepAndCompleteOnce) {
  int steps = 0, completes = 0;
  Tween::Float(box, 0, 1, 0.5f, [](float) {})
      .Loops(3, LoopType::Yoyo)
      .OnStepComplete(box, [&] { steps++; })
      .OnComplete(box, [&] { completes++; });
  // Three passes of 0.5 s end at 1.5 s, so the remaining half second would reveal extra reports.
  Run(2);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessTweenCompletesAtTheEndOfItsLoopWhenAsked) {
  float value = 0;
  bool completed = false;
  Tween t = Tween::Float(box, 0, 10, 1, [&](float v) { value = v; }).Loops(-1).OnComplete(box, [&] { completed = true; });
  Run(5.5f);
  EXPECT_FALSE(completed);
  // Complete acts at once, with no frame in between. An endless tween has no last pass, so it
  // jumps to the end of the current one, which is 10.
  t.Complete();
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayPauseSpeedAndKill) {
  float delayed = 0, paused = 0, fast = 0, killed = 0;
  Tween::Float(box, 0, 1, 0.5f, [&](float v) { delayed = v; }).Delay(0.5f);
  Tween p = Tween::Float(box, 0, 1, 0.5f, [&](float v) { paused = v; });
  // Double speed plays 1 s of tween in 0.5 s, so it is finished by the first check.
  Tween::Float(box, 0, 1, 1, [&](float v) { fast = v; }).Speed(2);
  Tween k = Tween::Float(box, 0, 1, 1, [&](float v) { killed = v; });
  p.Pause();
  Run(0.5f);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(fast, 1);
  // The killed tween's value is kept at this moment, since Kill should leave it where it stood and
  // not move it to an end.
  float frozen = killed;
  k.Kill();
  p.Play();
  // The delayed tween spent the first 0.5 s waiting and the paused one made no progress, so both
  // need this whole stretch to reach 1.
  Run(0.5f);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(killed, frozen);
  EXPECT_FALSE(k.IsActive());
}

TEST_F(TweenTest, KillCanCompleteFirst) {
  int completes = 0;
  Tween t = Tween::Scale(box, 4, 10).OnComplete(box, [&] { completes++; });
  Run(0.2f);
  // Passing true jumps to the end value and reports completion before killing, only 0.2 s into a
  // tween of 10 s. On a tween that has already ended the same call does nothing.
  t.Kill(true);
  EXPECT_EQ(box.LocalScale().x, 4);
  EXPECT_EQ(completes, 1);
  t.Kill(true);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTheGameIsPaused) {
  float scaled = 0, unscaled = 0;
  Tween::Float(box, 0, 1, 0.5f, [&](float v) { scaled = v; });
  Tween::Float(box, 0, 1, 0.5f, [&](float v) { unscaled = v; }).Unscaled();
  Time::SetScale(0);
  Run(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, FixedStepTweensMoveOnlyWithFixedSteps) {
  std::vector<float> seen;
  Tween::Float(box, 0, 1, 0.1f, [&](float v) { seen.push_back(v); }).Ease(Ease::Linear).FixedStep();
  Run(0.2f, Clock::FIXED_STEP / 2);  // a fixed step every other frame
  // The tween lasts 0.1 s and its first value is 0.2, so a fixed step moves it on by 0.02 s and
  // five steps finish it. Writing on each frame would give more samples.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0], 0.2f, 1e-4f);
  EXPECT_EQ(seen.back(), 1);
}

TEST_F(TweenTest, OwnerEndingStopsTheTweenAndItsCallbacks) {
  Object& listener = scene.Create("listener");
  int heard = 0, heardByBox = 0;
  // The two tweens cross over: this one moves the box and reports to the listener, the next scales
  // the listener and reports to the box. Destroying the box must therefore end one tween but only
  // the callback of the other.
  Tween t = Tween::Move(box, {10, 0, 0}, 1).OnComplete(listener, [&] { heard++; });
  Tween::Scale(listener, 2, 1).OnComplete(box, [&] { heardByBox++; });
  Run(0.3f);
  box.Destroy();
  Run(FRAME);
  EXPECT_FALSE(t.IsActive());
  Run(1);
  EXPECT_EQ(heard, 0) << "the tween ended with its object";
  EXPECT_EQ(heardByBox, 0) << "the callback ended with its owner, though the tween went on";
  ExpectNear(listener.LocalScale(), glm::vec3(2));
}

TEST_F(TweenTest, RecyclingAnObjectEndsItsTweens) {
  Tween t = Tween::Move(box, {10, 0, 0}, 1);
  Run(0.3f);
  glm::vec3 at = box.Position();
  // The object itself stays alive, so its position can still be read afterwards to show that the
  // tween has let go.
  box.EndWork();  // what a pool does with a clone it takes back
  Run(1);
  EXPECT_FALSE(t.IsActive());
  ExpectNear(box.Position(), at);
}

TEST_F(TweenTest, KillOnAnObjectKillsEveryTweenOnIt) {
  Object& other = scene.Create("other");
  Tween::Move(box, {1, 0, 0}, 1);
  Tween::Scale(box, 2, 1);
  // The sequence belongs to the scene, yet its step acts on the box. Kill goes by the object acted
  // on, so it counts two plain tweens and this step, 3 in all.
  Sequence s(scene);
  s.Append(Tween::Rotate(box, {0, 90, 0}, 1));
  Tween::Scale(other, 2, 1);
  EXPECT_EQ(Tween::Kill(box), 3);
  Run(1.1f);
  // Kill does not complete the tweens, so the scale is still 1.
  ExpectNear(box.LocalScale(), glm::vec3(1));
  ExpectNear(other.LocalScale(), glm::vec3(2));
}

TEST_F(TweenTest, DoneTweensLeaveNothingBehind) {
  Object& listener = scene.Create("listener");
  // Each tween ties itself to the box and its callback to the listener, so both counts must return
  // to zero.
  for (int i = 0; i < 5; i++) Tween::Scale(box, 2, 0.1f).OnComplete(listener, [] {});
  Run(0.3f);
  EXPECT_EQ(Playing(), 0u);
  EXPECT_EQ(box.TiedCount(), 0u);
  EXPECT_EQ(listener.TiedCount(), 0u);
}

}  // namespace

namespace {

// A bare lifetime to own tweens, held by the engine as a service and not by a scene.
struct EarlyService : Lifetime {};

TEST(TweenTeardownTest, TheEngineMayEndWithTweensStillPlaying) {
  auto level = std::make_shared<float>(0);
  {
    Engine engine;
    auto& early = engine.Service<EarlyService>();
    Object& o = engine.scenes.CreateEmpty("Test").Create("o");
    // The lambdas share ownership of level, so it can be read after the engine is gone and written
    // during its teardown. A completion fired by the teardown would leave -1 or -2 behind.
    Tween::Float(early, 0, 1, 5, [level](float v) { *level = v; }).OnComplete(early, [level] { *level = -1; });
    Sequence s(early);
    s.Append(Tween::Move(o, {1, 0, 0}, 5)).AppendCallback(o, [level] { *level = -2; });
    // One frame is 0.1 of 5 s, which OutQuad turns into about 0.04, inside the range checked
    // below.
    engine.Frame(FRAME);
  }
  EXPECT_GT(*level, 0);
  EXPECT_LT(*level, 1);
}

}  // namespace
