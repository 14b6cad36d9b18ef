#include "ground_grid.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

// A 10 x 10 field with a fence across it at x = 5 that leaves a gap only at the far end (z > 8).
bool Fenced(glm::vec2 p) { return !(p.x > 4.5f && p.x < 5.5f && p.y < 8); }

float Length(glm::vec2 from, const std::vector<glm::vec2>& route) {
  float sum = 0;
  for (glm::vec2 p : route) sum += glm::length(p - from), from = p;
  return sum;
}

TEST(GroundGrid, GoesRoundAFenceThroughItsGap) {
  GroundGrid grid({0, 0}, {10, 10}, 0.5f, Fenced);
  auto route = grid.Route({2, 1}, {8, 1});
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.back(), glm::vec2(8, 1));
  glm::vec2 from{2, 1};
  for (glm::vec2 p : route) {
    EXPECT_TRUE(grid.Clear(from, p)) << "a leg crosses the fence towards " << p.x << ", " << p.y;
    from = p;
  }
  bool throughGap = false;
  for (glm::vec2 p : route) throughGap |= p.y > 8;
  EXPECT_TRUE(throughGap);
  // Round the fence and back: a little over twice its length, not a walk along the whole field.
  EXPECT_LT(Length({2, 1}, route), 2 * 7.5f + 6 + 2);
}

TEST(GroundGrid, AnOpenFieldIsOneStraightLeg) {
  GroundGrid grid({0, 0}, {10, 10}, 0.5f, [](glm::vec2) { return true; });
  auto route = grid.Route({1, 1}, {9, 7});
  ASSERT_EQ(route.size(), 1u);
  EXPECT_EQ(route[0], glm::vec2(9, 7));
}

TEST(GroundGrid, NoWayIntoAWalledPen) {
  auto penned = [](glm::vec2 p) {
    bool ring = std::max(std::abs(p.x - 5), std::abs(p.y - 5)) > 2 && std::max(std::abs(p.x - 5), std::abs(p.y - 5)) < 3;
    return !ring;
  };
  GroundGrid grid({0, 0}, {10, 10}, 0.5f, penned);
  EXPECT_TRUE(grid.Route({0.5f, 0.5f}, {5, 5}).empty());
  EXPECT_FALSE(grid.Route({4.5f, 4.5f}, {5.5f, 5.5f}).empty());
}

TEST(GroundGrid, ATargetOnBlockedGroundEndsAtTheNearestOpenCell) {
  GroundGrid grid({0, 0}, {10, 10}, 0.5f, Fenced);
  auto route = grid.Route({2, 1}, {5, 1});  // on the fence
  ASSERT_FALSE(route.empty());
  EXPECT_TRUE(grid.Open(route.back()));
  EXPECT_LT(glm::length(route.back() - glm::vec2(5, 1)), 1.f);
}

TEST(GroundGrid, NoCornerCuttingBetweenTwoBlockedCells) {
  // Two blocked cells touching at a corner: a diagonal step between them would brush both.
  auto corner = [](glm::vec2 p) {
    glm::ivec2 c(glm::floor(p));
    return !(c == glm::ivec2(1, 0) || c == glm::ivec2(0, 1));
  };
  GroundGrid grid({0, 0}, {3, 3}, 1, corner);
  auto route = grid.Route({0.5f, 0.5f}, {1.5f, 1.5f});
  EXPECT_TRUE(route.empty());
}

TEST(GroundGrid, ACellSeenToBlockIsWalkedRound) {
  GroundGrid grid({0, 0}, {10, 3}, 0.5f, [](glm::vec2) { return true; });
  for (float z = 0.25f; z < 2.5f; z += 0.5f) grid.Close({5, z});  // leaves z 2.5 to 3 open
  auto route = grid.Route({1, 0.5f}, {9, 0.5f});
  ASSERT_FALSE(route.empty());
  bool over = false;
  for (glm::vec2 p : route) over |= p.y > 2.5f;
  EXPECT_TRUE(over);
}

}  // namespace
}  // namespace playtest
