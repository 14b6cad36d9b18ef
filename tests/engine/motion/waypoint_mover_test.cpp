/*
 * Drives a mover through the engine's frame loop and checks where its ship stands and which
 * notices it sends. The fixture subscribes to both notices before a test starts the mover; a test
 * then adjusts settings or path, plays and runs frames of 0.1 s. At the fixture's speed a frame
 * covers half a unit.
 */
#include "engine/motion/waypoint_mover.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

constexpr float FRAME = 0.1f;

// A ship on a square course of side 10, moving at 5 units a second; `log` records its notices.
class WaypointMoverTest : public ::testing::Test {
 protected:
  // Each of the next four members is built from the one above it, so their order matters: engine,
  // scene, ship, mover.
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Test");
  Object& ship = scene.Create("ship");
  WaypointMover& mover = ship.Add<WaypointMover>(WaypointMoverSettings{.speed = 5});
  std::vector<std::string> log;
  const std::vector<glm::vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

  void SetUp() override {
    mover.OnWaypoint().Subscribe(ship, [this](int i) { log.push_back("point " + std::to_string(i)); });
    mover.OnPathEnd().Subscribe(ship, [this] { log.push_back("end"); });
    mover.SetPath(square);
  }
  void Run(float seconds) {
    // Rounded, because a float quotient may land just under a whole number and lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / FRAME)); i < n; i++) engine.Frame(FRAME);
  }
  void ExpectAt(glm::vec3 p) { EXPECT_LT(glm::distance(ship.Position(), p), 1e-3f) << ship.Position().x << ", " << ship.Position().z; }
};

TEST_F(WaypointMoverTest, MovesAtItsSpeedAndTellsOfEachPointAndTheEnd) {
  mover.Play();
  Run(1);
  ExpectAt({5, 0, 0});
  Run(2.5f);  // 17.5 units from the start: past the corner at 10
  ExpectAt({10, 0, 7.5f});
  // The open course is 30 units long and 13.5 s would cover 67.5, so the ship stays at the last
  // point. Point 0 is not told, as the ship starts there.
  Run(10);
  ExpectAt({0, 0, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"point 1", "point 2", "point 3", "end"}));
  EXPECT_FALSE(mover.Moving());
}

TEST_F(WaypointMoverTest, FacesTheWayItGoes) {
  mover.Play();
  Run(0.5f);
  glm::vec3 f = ship.Forward();
  EXPECT_NEAR(f.x, 1, 1e-4f);
  Run(2.5f);
  f = ship.Forward();
  EXPECT_NEAR(f.z, 1, 1e-4f);
}

TEST_F(WaypointMoverTest, TurningSpeedLimitsTheTurn) {
  mover.settings.turnSpeed = 90;
  mover.SetPath({{0, 0, 0}, {0, 0, -10}});
  ship.SetRotation(glm::quat(1, 0, 0, 0));
  mover.settings.startFromCurrent = true;
  mover.Play();
  Run(FRAME);
  // 90 degrees a second for one 0.1 s frame is 9 degrees of the half turn it needs.
  EXPECT_NEAR(glm::degrees(glm::angle(ship.Rotation())), 9, 0.01f);
}

TEST_F(WaypointMoverTest, LoopsBackToTheFirstPoint) {
  mover.settings.loop = true;
  mover.Play();
  Run(8.5f);  // 42.5 units: once round (40) and 2.5 on
  ExpectAt({2.5f, 0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"point 1", "point 2", "point 3", "point 0"}));
}

TEST_F(WaypointMoverTest, CanFirstTravelFromWhereItStands) {
  ship.SetPosition({0, 0, -5});
  mover.settings.startFromCurrent = true;
  mover.Play();
  Run(1);
  ExpectAt({0, 0, 0});
  // Travelling to the first point is told as reaching it, unlike a start on the spot.
  EXPECT_EQ(log, (std::vector<std::string>{"point 0"}));
}

TEST_F(WaypointMoverTest, JumpingToTheLastPointEndsQuietly) {
  mover.Play();
  mover.JumpTo(3);
  Run(1);
  ExpectAt({0, 0, 10});
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(mover.Moving());
}

TEST_F(WaypointMoverTest, AHandlerMayStopOrRestartIt) {
  mover.OnWaypoint().Where([](int i) { return i == 1; }).First().Subscribe(ship, [this] { mover.Stop(); });
  mover.Play();
  Run(3);
  // 3 s would cover 15 units; a stop from inside the handler holds the ship at the corner, 10
  // units along.
  ExpectAt({10, 0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"point 1"}));
  mover.SetPath({{0, 0, 0}, {0, 5, 0}});
  mover.Play();
  Run(2);
  ExpectAt({0, 5, 0});
}

TEST_F(WaypointMoverTest, RepeatedPointsDoNotStallTheFrame) {
  mover.settings.loop = true;
  mover.SetPath({{1, 1, 1}, {1, 1, 1}});
  mover.Play();
  Run(0.3f);
  // Both legs have no length, so passing a point uses up no travel; the frame must still come to
  // an end.
  ExpectAt({1, 1, 1});
  EXPECT_FALSE(log.empty());
}

}  // namespace
