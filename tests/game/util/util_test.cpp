/*
 * Checks small helpers one by one: arcs, throws, rotation damping, layers, stored flags and object
 * groups. The motion tests compare against worked values or step time by hand, and those that need
 * objects build a scene of their own.
 */
#include "game/foundation/util/util.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/util/scene_pieces.h"

namespace tollmere {
namespace {

TEST(ArcPathTest, PassesOverTheRaisedMidpointAndLands) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& good = world.Create("Good");
  ArcPath::TweenArcPath(good, {4, 0, 0}, 1, 2);
  float highest = 0;
  glm::vec3 atTop{0};
  // 40 frames of 1/32 s make 1.25 s, enough for the one-second path to finish and rest at its end.
  // The top should be 2 high at x = 2, halfway to 4.
  for (int i = 0; i < 40; i++) {
    engine.Frame(1 / 32.f);
    if (good.Position().y > highest) highest = good.Position().y, atTop = good.Position();
  }
  EXPECT_NEAR(highest, 2, 0.05f);
  EXPECT_NEAR(atTop.x, 2, 0.2f);
  EXPECT_NEAR(glm::distance(good.Position(), glm::vec3(4, 0, 0)), 0, 1e-4);
}

TEST(ProjectileMotionTest, LaunchVelocities) {
  struct Case {
    glm::vec3 src, dst;
    float time;
    glm::vec3 expected;
  };
  const glm::vec3 g{0, -9.81f, 0};
  // The velocity is the distance over the time, less half of gravity times the time. In the third
  // case y is -1 / 0.5 + 9.81 * 0.5 / 2 = -2 + 2.4525 = 0.4525.
  for (auto c : {Case{{0, 0, 0}, {0, 0, 0}, 1, {0, 4.905f, 0}}, Case{{0, 0, 0}, {2, 0, 4}, 2, {1, 9.81f, 2}},
                 Case{{1, 1, 1}, {1, 0, 1}, 0.5f, {0, 0.4525f, 0}}}) {
    glm::vec3 v = ProjectileMotion::GetStartVelocity(c.src, c.dst, c.time, g);
    EXPECT_NEAR(glm::distance(v, c.expected), 0, 1e-4) << v.x << " " << v.y << " " << v.z;
    // Thrown with it, the body is where it should be when the time is up.
    glm::vec3 landed = c.src + v * c.time + 0.5f * g * c.time * c.time;
    EXPECT_NEAR(glm::distance(landed, c.dst), 0, 1e-4);
  }
}

TEST(QuaternionUtilTest, TheNegatedTargetIsTheSameRotation) {
  glm::quat from = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
  glm::quat q = glm::angleAxis(1.2f, glm::normalize(glm::vec3(1, 1, 0)));
  glm::quat minusQ(-q.w, -q.x, -q.y, -q.z);
  // SmoothDamp carries its velocity from call to call in this argument, so the two runs need one
  // each; sharing it would mix them.
  glm::vec4 d1{0}, d2{0};
  glm::quat a = from, b = from;
  for (int i = 0; i < 20; i++) {
    a = QuaternionUtil::SmoothDamp(a, q, d1, 0.2f, 1 / 30.f);
    b = QuaternionUtil::SmoothDamp(b, minusQ, d2, 0.2f, 1 / 30.f);
  }
  EXPECT_NEAR(glm::length(glm::vec4(a.x, a.y, a.z, a.w) - glm::vec4(b.x, b.y, b.z, b.w)), 0, 1e-6);
  EXPECT_NEAR(glm::length(d1 - d2), 0, 1e-6);
  // The absolute value is compared because q and -q give dot products of opposite sign for the
  // same turn.
  EXPECT_GT(std::abs(glm::dot(a, q)), std::abs(glm::dot(from, q))) << "it turned towards the target";
  // d1 still holds the speed of the loop above, and even so a zero time step must return the start
  // exactly.
  EXPECT_EQ(QuaternionUtil::SmoothDamp(from, q, d1, 0.2f, 0), from) << "no time, no turn";
}

TEST(GameObjectUtilityTest, SetsTheLayerThroughTheWholeHierarchy) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& root = world.Create("Root");
  engine::Object& leaf = world.Create("Leaf", &world.Create("Branch", &root));
  GameObjectUtility::SetLayerRecursively(root, 5);
  EXPECT_EQ(leaf.Layer(), 5);
  EXPECT_EQ(root.Layer(), 5);
}

TEST(PlayerPrefsBoolTest, DefaultsOnlyForKeysNeverStored) {
  engine::Engine engine;
  // Both reads use the same key: had the first one stored its default, the second would give true.
  EXPECT_TRUE(PlayerPrefsBool::GetBool("never_stored", true));
  EXPECT_FALSE(PlayerPrefsBool::GetBool("never_stored", false));
}

TEST(GameObjectGroupTest, SwitchesEveryLiveObject) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& a = world.Create("A");
  // The null entry has to be stepped over by both switches.
  GameObjectGroup group{{a, nullptr}};
  group.Disable();
  EXPECT_FALSE(a.ActiveSelf());
  group.Enable();
  EXPECT_TRUE(a.ActiveSelf());
  GameObjectGroup{}.Disable();  // an empty group is fine
}

TEST(ObjectLayerSensorTest, AnUnknownLayerNameNeverMatches) {
  engine::Engine engine;
  engine::Layers::Reset();
  int prey = engine::Layers::Get("Prey");
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  auto& sensor = world.Create("Sensor").Add<ObjectLayerSensor>();
  sensor.targetLayerNames = {"NoSuchLayer", "Prey"};
  // Awake runs after the names are set, and before the test itself asks for NoSuchLayer. Get hands
  // out the next number to a new name, so prey + 1 shows that none was used up in between.
  sensor.Awake();
  EXPECT_EQ(engine::Layers::Get("NoSuchLayer"), prey + 1) << "reading the names made no layer";
  engine::Layers::Reset();
}

}  // namespace
}  // namespace tollmere
