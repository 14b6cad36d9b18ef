// Bodies: falling, blocking, knock-backs, caps and freezes, drawing between steps, and what costs nothing.
#include <glm/gtx/norm.hpp>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

constexpr glm::vec3 EAST{1, 0, 0};

TEST_F(PhysicsTest, WallsStopAWalker) {
  // These must match the default size of Wall(), which is 1 thick along x.
  constexpr float WALL_X = 5, WALL_THICKNESS = 1, SPEED = 6;
  Ground();
  Wall({WALL_X, 2, 0});
  Object& walker = Walker({0, 0, 0});
  // The player's mover sets the velocity every step, as a joystick held down would.
  for (int i = 0; i < 100; i++) {
    Body(walker).SetVelocity(EAST * SPEED);
    engine.Frame(Clock::FIXED_STEP);
  }
  // Where the capsule's centre comes to rest: 5 - 0.5 - 0.5 = 4. The bounds below allow a little
  // sinking in and a small gap.
  float face = WALL_X - WALL_THICKNESS / 2 - WALKER_RADIUS;
  EXPECT_LT(walker.Position().x, face + 0.05f);
  EXPECT_GT(walker.Position().x, face - 0.2f) << "it walked up to the wall";
  // Pressing against the wall for a hundred steps is still one contact. Single lines are counted
  // because the walker's ear also logs its contact with the ground.
  EXPECT_EQ(Count("walker hits wall"), 1);
  EXPECT_EQ(Count("wall hits walker"), 1);
}

TEST_F(PhysicsTest, AGoodLandingOnTheGroundIsToldOnceWithTheGroundBelowIt) {
  Object& ground = Ground();
  // Ground() adds no ear of its own, so without this only the falling box's side would reach the
  // log.
  ground.Add<Ear>(&log);
  Object& good = Named("good", {0, 3, 0});
  good.Add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f, 0.5f}});
  good.Add<Rigidbody>();
  Ear& ear = good.Add<Ear>(&log);
  Run(3);
  // The ground was made first, so its side is told first.
  EXPECT_EQ(log, (Log{"ground hits good", "good hits ground"})) << "resting on the ground is one contact";
  EXPECT_EQ(ear.lastHit.collider, ground.Get<Collider>());
  EXPECT_NEAR(ear.lastHit.normal.y, 1, 1e-3f) << "the normal points away from the ground";
  // The velocity is that of the listener's body relative to the other, hence negative for a fall.
  // The box drops 2.75 units before it touches, from 3 down to its half height of 0.25.
  EXPECT_LT(ear.lastHit.relativeVelocity.y, -5) << "it was falling when it touched";
  EXPECT_NEAR(good.Position().y, 0.25f, 0.02f);
}

// Knock-backs of 250 to 350 on a body of 50: a quick shove that slides a few metres and stops, on the ground.
class KnockBack : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// The walker's default settings freeze its rotation, so the shove can only slide it, not topple
// it. Friction with the ground is what has to end the slide.
TEST_P(KnockBack, MovesAHeavyBodySensibly) {
  float impulse = GetParam();
  Ground();
  Object& creature = Walker({0, 0, 0});
  // Lets the walker settle first, so that restY is its height at rest as the solver leaves it, not
  // the height it was placed at.
  Run(0.5f);
  float restY = creature.Position().y;
  Body(creature).AddImpulse(EAST * impulse);
  // Read before any step has run: an impulse changes the velocity at once, by impulse over mass.
  // 250 / 50 gives 5 units a second and 350 / 50 gives 7.
  EXPECT_NEAR(Body(creature).Velocity().x, impulse / WALKER_MASS, 1e-3f);
  Run(4);
  EXPECT_GT(creature.Position().x, 1);
  EXPECT_LT(creature.Position().x, 15);
  EXPECT_NEAR(creature.Position().z, 0, 1e-3f);
  EXPECT_NEAR(creature.Position().y, restY, 0.05f) << "it slides; it does not fly";
  EXPECT_LT(glm::length(Body(creature).Velocity()), 0.1f) << "and friction stops it";
}

INSTANTIATE_TEST_SUITE_P(Impulses, KnockBack, ::testing::Values(250.f, 300.f, 350.f));

TEST_F(PhysicsTest, ForcesAccelerateOverTheStepsTheyAreGiven) {
  constexpr float MASS = 2, FORCE = 10, SECONDS = 1;
  Object& ball = Named("ball", {0, 0, 0});
  ball.Add<SphereCollider>();
  Rigidbody& body = ball.Add<Rigidbody>(BodySettings{.mass = MASS, .useGravity = false});
  // Pushed from the frame it was made in, before the world has taken it in.
  for (int i = 0; i < static_cast<int>(SECONDS / Clock::FIXED_STEP); i++) {
    // Added again before every frame, since a force is spent by the step that uses it. An
    // acceleration of 10 / 2 = 5 for one second should give a speed of 5.
    body.AddForce(EAST * FORCE);
    engine.Frame(Clock::FIXED_STEP);
  }
  EXPECT_NEAR(body.Velocity().x, FORCE / MASS * SECONDS, 1e-3f);
  // One more step with no force added: the speed must stay at 5. A force that was kept would raise
  // it further.
  engine.Frame(Clock::FIXED_STEP);
  EXPECT_NEAR(body.Velocity().x, FORCE / MASS * SECONDS, 1e-3f) << "a force lasts one step";
}

// The angular speed cap holds for a spin set directly and for one that would grow past it.
struct Spin {
  // Both values are in radians a second; the cap limits the length of the spin vector.
  float cap;
  glm::vec3 asked;
};

class AngularCap : public PhysicsTest, public ::testing::WithParamInterface<Spin> {};

TEST_P(AngularCap, Holds) {
  Spin spin = GetParam();
  Object& good = Named("good", {0, 5, 0});
  good.Add<BoxCollider>();
  // No drag and no gravity, so the cap is the only thing that can change the spin.
  Rigidbody& body =
      good.Add<Rigidbody>(BodySettings{.angularDrag = 0, .useGravity = false, .maxAngularSpeed = spin.cap});
  body.SetAngularVelocity(spin.asked);
  float angle = 0;
  for (int i = 0; i < 25; i++) {
    glm::quat before = body.Rotation();
    engine.Frame(Clock::FIXED_STEP);
    // The turn made in this step alone, as the new rotation times the inverse of the old. Steps
    // are summed because comparing only the first and last rotations would lose whole turns.
    // Normalising removes the rounding left by the product.
    angle += glm::angle(glm::normalize(body.Rotation() * glm::inverse(before)));
    EXPECT_LE(glm::length(body.AngularVelocity()), spin.cap * (1 + 1e-4f));
  }
  // A spin under its cap must be left as it was: with a cap of 20, a spin of 2 stays 2.
  EXPECT_NEAR(glm::length(body.AngularVelocity()), std::min(spin.cap, glm::length(spin.asked)), 1e-2f);
  // The factor 0.5 takes the 25 steps as half a second, which ties this test to a fixed step of
  // 0.02 s. A spin of 2 then turns 1 radian in all.
  EXPECT_NEAR(angle, std::min(spin.cap, glm::length(spin.asked)) * 0.5f, 0.05f) << "it turns at the capped speed";
}

// The second spin is about 374 long and lies along no axis, so capping each component by itself
// would leave the vector longer than the cap.
INSTANTIATE_TEST_SUITE_P(Spins, AngularCap,
                         ::testing::Values(Spin{BodySettings::DEFAULT_MAX_ANGULAR_SPEED, {0, 360, 0}},
                                           Spin{BodySettings::DEFAULT_MAX_ANGULAR_SPEED, {200, 100, 300}},
                                           Spin{20, {2, 0, 0}}));

TEST_F(PhysicsTest, TheCapHoldsAfterImpulsesAndCollisions) {
  Ground();
  Object& good = Named("good", {0, 2, 0});
  good.SetEuler({30, 0, 20});
  // A long thin bar, tilted and thrown down, lands on one end, and the blow sets it spinning. That
  // tries the cap against spin that comes from a contact, not from a setter.
  good.Add<BoxCollider>(BoxShape{.size = {2, 0.2f, 0.2f}});
  Rigidbody& body = good.Add<Rigidbody>(BodySettings{.maxAngularSpeed = 3});
  body.AddImpulse({0, -20, 0});
  for (int i = 0; i < 100; i++) {
    engine.Frame(Clock::FIXED_STEP);
    // Checked after every step, since a spin above the cap for a single step would not show at the
    // end. The factor leaves room for rounding.
    ASSERT_LE(glm::length(body.AngularVelocity()), 3 * (1 + 1e-4f)) << "step " << i;
  }
}

// Freezing rotation keeps a tilted body's rotation through a fall onto the ground; without it, it tips over.
class FrozenRotation : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FrozenRotation, HoldsThroughAFall) {
  bool frozen = GetParam();
  Ground();
  Object& box = Named("box", {0, 2, 0});
  box.SetEuler({0, 0, 30});
  box.Add<BoxCollider>();
  Axes axes{frozen, frozen, frozen};
  box.Add<Rigidbody>(BodySettings{.freezeRotation = axes});
  glm::quat start = box.Rotation();
  Run(3);
  float turned = glm::degrees(glm::angle(glm::normalize(box.Rotation() * glm::inverse(start))));
  // The free case shows that this fall does turn a box; without it the frozen case could pass
  // merely because nothing happened.
  if (frozen)
    EXPECT_NEAR(turned, 0, 0.01f);
  else
    EXPECT_GT(turned, 10) << "a tilted cube falls flat";
}

INSTANTIATE_TEST_SUITE_P(Freezes, FrozenRotation, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Frozen" : "Free"; });

// An interpolating body is drawn between its last two steps; the body itself is where the last step left it.
struct Drawing {
  bool interpolate;
  // Where the object is drawn after one and a half steps at 1 unit a second.
  float drawnX;
};

class Interpolation : public PhysicsTest, public ::testing::WithParamInterface<Drawing> {};

TEST_P(Interpolation, DrawsBetweenSteps) {
  constexpr float SPEED = 1;
  Drawing d = GetParam();
  Object& ball = Named("ball", {0, 0, 0});
  ball.Add<SphereCollider>();
  Rigidbody& body = ball.Add<Rigidbody>(BodySettings{.useGravity = false, .interpolate = d.interpolate});
  body.SetVelocity(EAST * SPEED);
  engine.Frame(Clock::FIXED_STEP * 1.5f);  // one step, and half of the next
  // body.Position() is the simulated place and ball.Position() the drawn one. After one step the
  // body is a full step along; the interpolated object is halfway between start and there, the
  // plain one is at the body.
  EXPECT_NEAR(body.Position().x, SPEED * Clock::FIXED_STEP, 1e-5f);
  EXPECT_NEAR(ball.Position().x, d.drawnX, 1e-5f);
  engine.Frame(Clock::FIXED_STEP);  // the second step, and again half of the third
  EXPECT_NEAR(body.Position().x, 2 * SPEED * Clock::FIXED_STEP, 1e-5f) << "drawing never moves the body";
  EXPECT_NEAR(ball.Position().x, d.drawnX + SPEED * Clock::FIXED_STEP, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Interpolation,
                         ::testing::Values(Drawing{true, 0.5f * Clock::FIXED_STEP}, Drawing{false, Clock::FIXED_STEP}),
                         [](const auto& info) { return info.param.interpolate ? "Interpolated" : "Plain"; });

TEST_F(PhysicsTest, MovingAnInterpolatedBodysObjectPutsItThere) {
  Object& ball = Named("ball", {0, 0, 0});
  ball.Add<SphereCollider>();
  ball.Add<Rigidbody>(BodySettings{.useGravity = false, .interpolate = true});
  Run(0.1f);
  ball.SetPosition({10, 0, 0});
  // This frame still draws, although it is too short for a step. Blending between the two old
  // steps would put the ball back near 0, so the move has to discard them.
  engine.Frame(Clock::FIXED_STEP * 0.5f);  // no step: drawing must not drag it back
  EXPECT_EQ(ball.Position(), glm::vec3(10, 0, 0));
  Run(0.1f);
  // The move must reach the body too, not only the drawn object, or the next steps would carry on
  // from the old place.
  EXPECT_NEAR(Body(ball).Position().x, 10, 1e-4f);
}

// Goods held in a stock are out of the world: switched off, or their objects inactive.
struct Holding {
  const char* name;
  // True takes the object out of the world, false puts it back.
  void (*hold)(Object& good, bool held);
};

class StockedGoods : public PhysicsTest, public ::testing::WithParamInterface<Holding> {};

TEST_P(StockedGoods, CostNoPhysics) {
  constexpr int GOODS = 50;
  Holding holding = GetParam();
  Ground();
  // One step first, so that the ground is already counted in the baseline.
  Run(0.02f);
  size_t empty = physics.ObjectsInWorld();
  std::vector<Object*> goods;
  for (int i = 0; i < GOODS; i++) {
    // One unit apart with boxes half a unit wide, so the goods do not touch one another.
    Object& good = Named("good", {static_cast<float>(i), 1, 0});
    good.Add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f, 0.5f}});
    good.Add<Rigidbody>();
    goods.push_back(&good);
  }
  Run(0.1f);
  // A collider and its body on one object count as one, so 50 goods add 50.
  EXPECT_EQ(physics.ObjectsInWorld(), empty + GOODS);
  for (Object* g : goods) holding.hold(*g, true);
  Run(0.1f);
  EXPECT_EQ(physics.ObjectsInWorld(), empty) << holding.name;
  for (Object* g : goods) holding.hold(*g, false);
  Run(0.1f);
  EXPECT_EQ(physics.ObjectsInWorld(), empty + GOODS) << holding.name << ": and back when let go";
}

INSTANTIATE_TEST_SUITE_P(Ways, StockedGoods,
                         ::testing::Values(Holding{"SwitchedOff",
                                                   [](Object& g, bool held) {
                                                     g.Get<Collider>()->SetEnabled(!held);
                                                     g.Get<Rigidbody>()->SetEnabled(!held);
                                                   }},
                                           Holding{"Inactive", [](Object& g, bool held) { g.SetActive(!held); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChildCollidersRideTheirBodyWhicheverCameFirst) {
  Ground();
  Object& body = Named("body", {0, 3, 0});
  Object& foot = Named("foot", {0, 2, 0});  // one below the body's origin
  foot.SetParent(&body);
  foot.Add<BoxCollider>(BoxShape{.size = {1, 1, 1}});
  // The collider enters the world as a static one here. Adding the body afterwards must turn it
  // into part of that body, which is the order this test is about.
  Run(0.1f);
  EXPECT_NEAR(body.Position().y, 3, 1e-5f) << "a collider without a body is static";
  Rigidbody& rb = body.Add<Rigidbody>();
  Run(3);
  // The foot is a cube of side 1, so its centre rests at 0.5; the body's origin is one above that,
  // at 1.5.
  EXPECT_NEAR(body.Position().y, 1.5f, 0.03f) << "the foot stands on the ground, the body one above it";
  auto hit = physics.Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, foot.Get<Collider>());
  // A hit names the child that owns the collider, but the body of its parent.
  EXPECT_EQ(hit->rigidbody, &rb);
}

TEST_F(PhysicsTest, AKinematicBodyPushesADynamicOne) {
  Ground();
  Object& pusher = Named("pusher", {0, 1, 0});
  pusher.Add<BoxCollider>(BoxShape{.size = {1, 2, 4}});
  Rigidbody& body = pusher.Add<Rigidbody>(BodySettings{.kinematic = true});
  Object& crate = Named("crate", {2, 0.5f, 0});
  crate.Add<BoxCollider>();
  crate.Add<Rigidbody>();
  Drive(body, EAST * 2.f, 2);
  EXPECT_NEAR(pusher.Position().x, 4, 1e-3f) << "a kinematic body goes where it is moved";
  // The pusher's front face ends at 4 + 0.5 and the crate's centre is another 0.5 ahead, at 5; the
  // bound leaves 0.1 for overlap.
  EXPECT_GT(crate.Position().x, 4.9f) << "and pushes what is in its way";
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {

// A pop-in scales a parent from nothing: the bodies under it must neither be thrown to its origin nor have their
// world pose divided by a scale of almost nothing.
TEST_F(PhysicsTest, BodiesUnderAParentThatPopsInStayWhereTheyStood) {
  Ground();
  // The pen stands 10 units from the world's origin, so a pig thrown to that origin cannot be
  // mistaken for one that stayed.
  Object& pen = scene.Create("pen");
  pen.SetPosition({10, 0, 0});
  std::vector<Object*> pigs;
  for (float x : {-2.f, 0.f, 2.f}) {
    Object& pig = Walker({10 + x, 0, 1});
    pig.SetParent(&pen, true);
    pigs.push_back(&pig);
  }
  Run(0.5f);
  // The scale begins at exactly 0, which has no inverse, then passes through values whose inverse
  // is huge. Steps run at every scale, so the bodies are simulated while the parent is in that
  // state.
  for (float scale : {0.f, 1e-5f, 0.01f, 0.3f, 0.7f, 1.f}) {
    pen.SetLocalScale(scale);
    Run(0.1f);
  }
  Run(1);
  for (Object* pig : pigs) {
    glm::vec3 p = pig->Position();
    // Distance from the pen over the ground. The outer pigs start about 2.2 away, so 4 allows some
    // shoving, while a pig at the world's origin would be 10 away.
    EXPECT_LT(glm::length(glm::vec2(p.x - 10, p.z)), 4) << "a pig was thrown out of its pen";
    EXPECT_LT(std::abs(p.y), 3);
  }
}

}  // namespace engine::testing
