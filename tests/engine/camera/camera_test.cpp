/*
 * Runs whole engine frames and looks at where the brain on the main camera has put its object.
 * Camera adds virtual cameras standing along x, Run steps the engine by sixtieths of a second, and
 * X reads the outcome, so a blend shows as a position between two cameras. A test about blending
 * first runs a frame with one camera, which gives the brain a view to blend from. Blend weights
 * and the impulse envelope are also checked by direct calls.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/impulse_field.h"
#include "engine/camera/impulse_listener.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

constexpr float FRAME = 1 / 60.f;

// An island with a main camera and virtual cameras standing still at places along x.
class CameraTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and each one below is made from one
  // above it, so the order must stay.
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Island");
  Object& main = scene.Create("Main Camera");
  CameraBrain& brain = main.Add<CameraBrain>();

  VirtualCamera& Camera(const char* name, float x, int priority, float fov = DEFAULT_FIELD_OF_VIEW) {
    Object& o = scene.Create(name);
    o.SetPosition({x, 0, 0});
    auto& c = o.Add<VirtualCamera>();
    c.priority = priority;
    c.fieldOfView = fov;
    return c;
  }
  void Run(float seconds) {
    // Rounded, not truncated: the division may land just under a whole number of frames and would
    // then lose one.
    for (int frames = static_cast<int>(std::lround(seconds / FRAME)); frames > 0; frames--) engine.Frame(FRAME);
  }
  float X() const { return main.Position().x; }
};

TEST_F(CameraTest, HighestPriorityIsLive) {
  Camera("Player", 0, 10);
  VirtualCamera& guide = Camera("Guide", 10, 20);
  // With a cut, one frame is enough to see the new camera's position.
  brain.defaultBlend = {.style = BlendStyle::Cut};
  Run(FRAME);
  EXPECT_EQ(brain.Live(), &guide);
  EXPECT_FLOAT_EQ(X(), 10);
  guide.SetEnabled(false);
  Run(FRAME);
  EXPECT_EQ(brain.Live()->GetObject().Name(), "Player");
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CameraTest, OfEqualPrioritiesTheLatestEnabledWins) {
  VirtualCamera& a = Camera("A", 0, 10);
  VirtualCamera& b = Camera("B", 10, 10);
  brain.defaultBlend = {.style = BlendStyle::Cut};
  Run(FRAME);
  EXPECT_EQ(brain.Live(), &b);
  // Switching off and on makes A the latest enabled, and with equal priorities that decides.
  a.SetEnabled(false);
  a.SetEnabled(true);
  Run(FRAME);
  EXPECT_EQ(brain.Live(), &a);
}

TEST_F(CameraTest, BlendPassesTheMidpointHalfwayThrough) {
  Camera("Player", 0, 10, 40);
  // Makes Player the live view. If Zoom were there from the first frame, there would be nothing to
  // blend from.
  Run(FRAME);
  brain.defaultBlend = {.style = BlendStyle::Linear, .duration = 1};
  VirtualCamera& zoom = Camera("Zoom", 10, 20, 20);
  // Half of the one second blend: x is between 0 and 10 at 5, and the field of view between 40 and
  // 20 at 30.
  Run(0.5f);
  EXPECT_TRUE(brain.Blending());
  EXPECT_NEAR(X(), 5, 0.1f);
  EXPECT_NEAR(brain.FieldOfView(), 30, 0.2f);
  // One frame over, so that rounding in the summed frame times cannot leave the blend unfinished.
  Run(0.5f + FRAME);
  EXPECT_FALSE(brain.Blending());
  EXPECT_EQ(brain.Live(), &zoom);
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(CameraTest, EaseInOutIsSlowAtBothEnds) {
  CameraBlend blend{.style = BlendStyle::EaseInOut, .duration = 2};
  // Weight takes elapsed seconds, not a fraction, so 1 is the middle of this blend of 2 seconds
  // and 5 is past its end.
  EXPECT_FLOAT_EQ(blend.Weight(1), 0.5f);
  EXPECT_LT(blend.Weight(0.2f), 0.1f);
  EXPECT_GT(blend.Weight(1.8f), 0.9f);
  EXPECT_FLOAT_EQ(blend.Weight(5), 1);
}

TEST_F(CameraTest, BlendRuleForAPairBeatsTheDefault) {
  Camera("Player", 0, 10);
  Run(FRAME);
  brain.defaultBlend = {.style = BlendStyle::Linear, .duration = 10};
  // The pair is matched by the names of the objects. Under the default of ten seconds, x would
  // have moved by less than 0.02 after one frame.
  brain.blends = {{.from = "Player", .to = "Clear", .blend = {.style = BlendStyle::Cut}}};
  Camera("Clear", 10, 20);
  Run(FRAME);
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(CameraTest, SwitchMidBlendStartsFromTheViewShown) {
  Camera("A", 0, 10);
  Run(FRAME);
  brain.defaultBlend = {.style = BlendStyle::Linear, .duration = 1};
  VirtualCamera& b = Camera("B", 10, 20);
  Run(0.5f);  // at 5
  // The view goes back toward A from 5, where it was when B was switched off. Starting from B's
  // own place would put it at 5 after this half second, not 2.5.
  b.SetEnabled(false);
  Run(0.5f);
  EXPECT_NEAR(X(), 2.5f, 0.15f);  // halfway from 5 back to 0
}

TEST_F(CameraTest, FollowKeepsTheOffsetAndLooksAtTheTarget) {
  Object& player = scene.Create("Player");
  player.SetPosition({3, 0, 3});
  VirtualCamera& c = Camera("Follow", 0, 10);
  c.follow = player;
  c.lookAt = player;
  // The camera goes to (3, 0, 3) + (0, 0, -5) = (3, 0, -2), from where the target lies straight
  // along +z.
  c.followOffset = {0, 0, -5};
  Run(FRAME);
  EXPECT_NEAR(glm::distance(main.Position(), glm::vec3(3, 0, -2)), 0, 1e-4f);
  EXPECT_NEAR(glm::dot(main.Forward(), glm::vec3(0, 0, 1)), 1, 1e-4f);
}

TEST_F(CameraTest, DampedFollowCatchesUpWithoutJumping) {
  Object& player = scene.Create("Player");
  VirtualCamera& c = Camera("Follow", 0, 10);
  c.follow = player;
  c.followOffset = {0, 0, 0};
  c.damping = glm::vec3(0.5f);
  // Lets the camera settle on the target before the jump, so that the next frame measures damping
  // alone.
  Run(FRAME);
  player.SetPosition({10, 0, 0});
  Run(FRAME);
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), 1);
  // Five seconds are ten times the damping of 0.5, long enough to close nearly the whole distance.
  Run(5);
  EXPECT_NEAR(X(), 10, 0.01f);
}

struct GroupCase {
  const char* what;
  float weightA, radiusA, weightB, radiusB;
  float centreX, radius;
};

// Joins the camera fixture to a parameter, so each case gets an engine and scene of its own.
class TargetGroupBounds : public CameraTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(TargetGroupBounds, CentreAndRadius) {
  const GroupCase& c = GetParam();
  Object& player = scene.Create("Player");
  Object& dragon = scene.Create("Dragon");
  dragon.SetPosition({10, 0, 0});
  auto& group = scene.Create("Group").Add<TargetGroup>();
  group.Add(player, c.weightA, c.radiusA);
  group.Add(dragon, c.weightB, c.radiusB);
  EXPECT_NEAR(group.Centre().x, c.centreX, 1e-4f) << c.what;
  EXPECT_NEAR(group.Radius(), c.radius, 1e-4f) << c.what;
  Run(FRAME);
  EXPECT_NEAR(group.GetObject().Position().x, c.centreX, 1e-4f) << "the group's object stands at the centre";
}

// The centre is the weighted mean and the radius reaches the far side of the furthest member. Even
// weights put it at 5, where the dragon needs 5 + 2 = 7. At nine to one it is at 1, and the dragon
// needs 9 + 1 = 10. With weight 0 the dragon's radius of 5 counts for nothing.
INSTANTIATE_TEST_SUITE_P(Groups, TargetGroupBounds,
                         ::testing::Values(GroupCase{"even", 0.5f, 1, 0.5f, 2, 5, 7},
                                           GroupCase{"nine to one", 0.9f, 1, 0.1f, 1, 1, 10},
                                           GroupCase{"a weightless member is left out", 1, 1, 0, 5, 0, 1}));

TEST_F(CameraTest, FollowedGroupIsKeptWholeInView) {
  Object& a = scene.Create("A");
  Object& b = scene.Create("B");
  b.SetPosition({20, 0, 0});
  auto& group = scene.Create("Group").Add<TargetGroup>();
  group.Add(a);
  group.Add(b);
  VirtualCamera& c = Camera("Framing", 0, 10, 60);
  c.follow = group.GetObject();
  // The offset gives the direction. The distance comes from the group's size, since 1 away would
  // not hold it in view.
  c.followOffset = {0, 0, -1};
  Run(FRAME);
  // Radius 11 over sin(30 degrees), with the padding.
  EXPECT_NEAR(main.Position().z, -11 * 2 * c.framePadding, 1e-3f);
}

TEST_F(CameraTest, ImpulseShakesTheOutputAndDiesAway) {
  Camera("Player", 0, 10);
  main.Add<ImpulseListener>();
  auto& source = scene.Create("Landing").Add<ImpulseSource>();
  Run(FRAME);
  source.Generate({0, 1, 0});
  float biggest = 0;
  // The shake swings both ways, so the largest excursion is collected over the whole shape instead
  // of being read at one moment.
  for (float t = 0; t < source.shape.Duration(); t += FRAME) {
    Run(FRAME);
    biggest = std::max(biggest, std::abs(main.Position().y));
  }
  EXPECT_GT(biggest, 0.5f);
  Run(FRAME);
  // Exactly 0: the shake is added to the camera's pose without drifting it, and the spent impulse
  // has left the field.
  EXPECT_EQ(main.Position().y, 0);
  EXPECT_EQ(engine.Service<ImpulseField>().Count(), 0u);
}

TEST(ImpulseShape, EnvelopeRisesHoldsAndFallsToZero) {
  // The parts follow one another: rising to 0.1, held to 0.3, falling to 0.7. So 0.5 is halfway
  // down, and 0.7 is already 0.
  ImpulseShape shape{.attack = 0.1f, .sustain = 0.2f, .decay = 0.4f};
  EXPECT_FLOAT_EQ(shape.Envelope(0.05f), 0.5f);
  EXPECT_FLOAT_EQ(shape.Envelope(0.2f), 1);
  EXPECT_FLOAT_EQ(shape.Envelope(0.5f), 0.5f);
  EXPECT_GT(shape.Envelope(0.6f), 0);
  EXPECT_EQ(shape.Envelope(0.7f), 0);
  EXPECT_EQ(shape.Envelope(3), 0);
}

}  // namespace
