/*
 * Drives the on-screen stick with scripted touches, then a walking character with the stick, and
 * checks the ground following of its visual part. A touch becomes Joystick::Direction, the mover
 * turns that into a walk and a facing, and the mover's speed reaches the animator through the
 * player's mesh control. Direction and the lock count are static, shared by whatever stick exists,
 * so a test that locks must unlock again before it ends.
 */
#include <gtest/gtest.h>

#include "game/foundation/sequences/joystick_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "game/player/player.h"
#include "game/player/player_ground_checker.h"
#include "game/player/player_mesh_control.h"
#include "player_fixture.h"

namespace tollmere::testing {
namespace {

using Joy = PlayerFixture;

TEST_F(Joy, TheFirstTouchByAnchorState) {
  struct Case {
    AnchorState state;
    float expectedLength;
  };
  // A touch far to the right of the resting base.
  const glm::vec2 far = IDLE + glm::vec2(400, 0);
  // With Anchor the base stays put, so a touch 400 to its right is at once a full push to the
  // right. In the other two states the first touch gives no direction.
  for (Case c : {Case{AnchorState::Anchor, 1}, Case{AnchorState::None, 0}, Case{AnchorState::DisplayOnly, 0}}) {
    engine::Engine fresh;  // each case on a clean run
    engine::Scene& scene = fresh.scenes.CreateEmpty("World001");
    fresh.Service<engine::UiSystem>().screen.size = {1080, 1920};
    engine::Object& canvas = scene.Create("Canvas");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::RectTransform>();
    auto& base = scene.Create("Base", &canvas).Add<engine::RectTransform>(engine::RectSettings{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = IDLE});
    auto& stick = canvas.Add<Joystick>(JoystickSettings{.anchorState = c.state, .joystickParentSize = BASE});
    stick.joystickParent = base;
    fresh.Frame(FRAME);
    fresh.Service<engine::PointerInput>().events = {At(engine::PointerEvent::Down, far)};
    fresh.Frame(FRAME);
    EXPECT_NEAR(glm::length(Joystick::Direction()), c.expectedLength, 1e-4) << static_cast<int>(c.state);
    if (c.expectedLength > 0) EXPECT_NEAR(Joystick::Direction().x, 1, 1e-4);
  }
}

TEST_F(Joy, DraggingUpTheScreenPointsForwardAndReleaseLetsGo) {
  MakeJoystick({.anchorState = AnchorState::Anchor});
  Press(IDLE);
  // Screen y grows downwards, so a negative offset is up and comes out as a positive y. The rim is
  // BASE / 2 from the centre, which makes BASE / 4 a deflection of 0.5.
  DragTo(IDLE + glm::vec2(0, -BASE / 4));  // up the screen, half way to the rim
  EXPECT_NEAR(Joystick::Direction().x, 0, 1e-5);
  EXPECT_NEAR(Joystick::Direction().y, 0.5f, 1e-4);
  Release(IDLE);
  EXPECT_EQ(Joystick::Direction(), glm::vec2(0));
}

TEST_F(Joy, AFingerHeldBeyondTheRimPullsTheBaseFrameByFrame) {
  auto& stick = MakeJoystick({.anchorState = AnchorState::Anchor, .dragSpeed = 500});
  Press(IDLE + glm::vec2(BASE, 0));  // two radii out: v = 2 before it is cut to the rim
  float first = stick.joystickParent->settings.position.x;
  EXPECT_NEAR(first - IDLE.x, 500 * FRAME, 1e-3) << "(|v| - 1) x dragSpeed x frame time";
  // No new event arrives, so the base has to be moved by the frame update and not by the drag. As
  // it nears the finger, |v| - 1 shrinks and so does each step. The rim would meet the finger at
  // IDLE.x + BASE / 2, the bound below.
  Run(3);  // the finger does not move
  float later = stick.joystickParent->settings.position.x;
  EXPECT_GT(later, first);
  EXPECT_LT(later, IDLE.x + BASE / 2) << "it slows as the rim nears the finger";
  EXPECT_NEAR(glm::length(Joystick::Direction()), 1, 1e-5);
  EXPECT_NEAR(stick.joystick->settings.position.x, BASE / 2, 1e-3) << "the knob stays on the rim";
}

TEST_F(Joy, TouchesAWidgetTookAreIgnored) {
  MakeJoystick({.anchorState = AnchorState::Anchor});
  engine::PointerEvent taken = At(engine::PointerEvent::Down, IDLE + glm::vec2(300, 0));
  // In the Anchor state an unclaimed touch here would give full deflection, so a zero direction
  // can only mean that it was ignored.
  taken.claimed = true;
  Frame({taken});
  EXPECT_EQ(Joystick::Direction(), glm::vec2(0));
}

TEST_F(Joy, HideStatesShowTheBase) {
  struct Case {
    HideState state;
    bool shownWhileHeld, shownAfter;
  };
  for (Case c : {Case{HideState::Hide, false, false}, Case{HideState::AutoHide, true, false},
                 Case{HideState::None, true, true}}) {
    auto& stick = MakeJoystick({.hideState = c.state});
    engine::Object& base = stick.joystickParent->GetObject();
    Press(IDLE);
    EXPECT_EQ(base.ActiveSelf(), c.shownWhileHeld) << static_cast<int>(c.state);
    Release(IDLE);
    EXPECT_EQ(base.ActiveSelf(), c.shownAfter) << static_cast<int>(c.state);
    // The whole canvas goes, and a frame passes, so that the next state is tried with its own
    // stick alone.
    stick.GetObject().Root().Destroy();
    Frame();
  }
}

TEST_F(Joy, NestedLocksHideTheStickUntilTheLastUnlock) {
  auto& stick = MakeJoystick({.anchorState = AnchorState::Anchor, .hideState = HideState::AutoHide});
  auto* canvas = stick.GetObject().GetInParent<engine::Canvas>();
  Joystick::Lock();
  Joystick::Lock();
  // Two locks less one unlock leave one, so the stick must remain locked and its canvas off.
  Joystick::Unlock();
  EXPECT_TRUE(Joystick::IsLock());
  EXPECT_FALSE(canvas->Enabled());
  Press(IDLE + glm::vec2(300, 0));
  EXPECT_EQ(Joystick::Direction(), glm::vec2(0)) << "a touch while locked does nothing";
  // The finger that went down during the lock is lifted before the unlock, so the press at the end
  // is a new touch and not the rest of an old one.
  Release(IDLE);
  Joystick::Unlock();
  EXPECT_FALSE(Joystick::IsLock());
  EXPECT_TRUE(canvas->Enabled());
  Press(IDLE + glm::vec2(300, 0));
  EXPECT_NEAR(glm::length(Joystick::Direction()), 1, 1e-5);
}

TEST_F(Joy, ALockHeldWithoutAStickStillCounts) {
  Joystick::Lock();
  // The stick is made after the lock. The count lives outside it, and a new stick has to look at
  // it when it starts.
  auto& stick = MakeJoystick({.anchorState = AnchorState::Anchor});
  EXPECT_FALSE(stick.GetObject().GetInParent<engine::Canvas>()->Enabled());
  Joystick::Unlock();
  EXPECT_TRUE(stick.GetObject().GetInParent<engine::Canvas>()->Enabled());
}

// A walker steered by an anchored stick, with its starts and stops counted. The last frame of
// SetUp lets both settle before the first touch.
struct Walk : PlayerFixture {
  int starts = 0, stops = 0;
  PlayerMover* mover = nullptr;
  void SetUp() override {
    MakeJoystick({.anchorState = AnchorState::Anchor});
    mover = &MakeWalker();
    mover->OnStartMoving.Subscribe(*mover, [this] { starts++; });
    mover->OnStopMoving.Subscribe(*mover, [this] { stops++; });
    Frame();
  }
  glm::vec3 Where() const { return mover->GetObject().Position(); }
};

TEST_F(Walk, InsideTheDeadZoneNothingMoves) {
  // At 0.09 the stick is inside the dead zone, while the 0.2 used in the next test is already
  // outside it.
  Press(IDLE + glm::vec2(BASE / 2 * 0.09f, 0));  // a stick of 0.09
  Run(10);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_NEAR(glm::length(Where()), 0, 1e-5);
  EXPECT_EQ(starts + stops, 0);
}

TEST_F(Walk, SlightAndFullDeflectionWalkAtTheSameSpeed) {
  for (float deflection : {0.2f, 1.f}) {
    glm::vec3 from = Where();
    Press(IDLE + glm::vec2(BASE / 2 * deflection, 0));  // to the right
    Run(50);
    Release(IDLE);
    // The two frames let the walker come to rest, so that each distance is measured between
    // standing positions.
    Run(2);
    glm::vec3 gone = Where() - from;
    // At 7 units a second over 51 frames, the 50 of the run and one for the press. If speed scaled
    // with the stick, a deflection of 0.2 would cover only a fifth of this.
    EXPECT_NEAR(gone.x, 7 * 51 * FRAME, 0.3f) << deflection;
    EXPECT_NEAR(gone.z, 0, 1e-3) << deflection;
  }
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(stops, 2);
}

TEST_F(Walk, TheBodyTurnsToTheStick) {
  Press(IDLE + glm::vec2(BASE / 2, 0));  // right: a quarter turn clockwise from forward
  Run(3);
  glm::vec3 facing = mover->GetObject().Forward();
  EXPECT_NEAR(facing.x, 1, 1e-3);
  EXPECT_NEAR(facing.z, 0, 1e-3);
}

TEST_F(Walk, ALockWhileDraggingStopsAtTheNextStepOnce) {
  Press(IDLE + glm::vec2(0, -BASE / 2));
  Run(5);
  ASSERT_TRUE(mover->IsMoving());
  // The finger is still down and no release is sent, so it is the lock alone that must stop the
  // walk. The count of one shows that the locked frames after it do not report the stop again.
  Joystick::Lock();
  Frame();
  EXPECT_FALSE(mover->IsMoving());
  glm::vec3 stoppedAt = Where();
  Run(5);
  EXPECT_NEAR(glm::distance(Where(), stoppedAt), 0, 1e-4);
  EXPECT_EQ(stops, 1);
  Joystick::Unlock();
}

TEST_F(Walk, TheAnimatorSpeedEasesToTheWalkingSpeed) {
  engine::Object& o = mover->GetObject();
  // One float parameter and one state without a clip are enough for the animator to hold the speed
  // that is written to it.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"speed", engine::ParameterType::Float}};
  controller->layers = {{.name = "Base", .states = {{.name = "Idle"}}}};
  auto& animator = o.Add<engine::Animator>();
  animator.SetController(controller);
  auto& mesh = o.Add<PlayerMeshControl>();
  mesh.basicAnimator = animator;
  auto& player = o.Add<Player>();
  player.playerMeshControl = mesh;
  Press(IDLE + glm::vec2(BASE / 2, 0));
  Run(2);
  // After a few frames the value must lie strictly between standing and walking, which a direct
  // copy of the speed would not.
  float early = animator.GetFloat("speed");
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 7);
  Run(50);
  EXPECT_NEAR(animator.GetFloat("speed"), 7, 0.01f) << "units a second, not a fraction";
  Release(IDLE);
  Run(50);
  EXPECT_NEAR(animator.GetFloat("speed"), 0, 0.01f);
}

TEST_F(PlayerFixture, TheStickIsTurnedBeforeItWalks) {
  MakeJoystick({.anchorState = AnchorState::Anchor});
  auto& mover = MakeWalker(7, 90);
  Frame();
  // With the walker's turn at 90 degrees, the direction has to be rotated before it is used, or
  // the walk would go along z.
  Press(IDLE + glm::vec2(0, -BASE / 2));  // forward on the screen turns a quarter clockwise: right in the world
  Run(3);
  EXPECT_NEAR(mover.MoveDirection().x, 1, 1e-5);
  EXPECT_NEAR(mover.MoveDirection().z, 0, 1e-5);
}

TEST_F(PlayerFixture, TheVisualFollowsTheGroundBelow) {
  engine::Object& ground = MakeGround(0.3f);
  engine::Object& player = world.Create("Player");
  engine::Object& visual = world.Create("Visual", &player);
  visual.Add<PlayerGroundChecker>();
  Run(3);
  // The height is read relative to the player, which stays at 0: only the visual part is lifted on
  // to the ground at 0.3.
  float early = visual.LocalPosition().y;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 0.3f) << "smoothly, not at once";
  Run(30);
  EXPECT_NEAR(visual.LocalPosition().y, 0.3f, 1e-3);
  // With no ground below, the visual must ease back to its own height of 0 and not keep the last
  // one it found.
  ground.Destroy();
  Run(30);
  EXPECT_NEAR(visual.LocalPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace tollmere::testing
