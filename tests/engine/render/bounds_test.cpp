/*
 * Checks that a view frustum accepts boxes it contains or touches and rejects those outside, and
 * that transformed bounds still enclose the original box. The frustum is built from a real camera
 * component, so the tests also cover the camera's projection and turning direction.
 */
#include "engine/render/bounds.h"

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

namespace rendertest {
namespace {

using engine::Bounds;

class FrustumTest : public WorldTest {
 protected:
  // A square view, 60 degrees high, from 1 to 100 units ahead, standing at the origin turned by `yaw`.
  engine::Frustum ViewFrom(float yaw) {
    auto& o = Make();
    o.SetEuler({0, yaw, 0});
    auto& camera = o.Add<engine::Camera>();
    camera.fieldOfView = 60, camera.nearPlane = 1, camera.farPlane = 100;
    return engine::Frustum(camera.ViewProjection(1));
  }
  static Bounds Box(glm::vec3 centre, glm::vec3 half = glm::vec3(.5f)) { return {centre - half, centre + half}; }
};

TEST_F(FrustumTest, SeesBoxesInsideOrAcrossItsPlanesOnly) {
  struct Case {
    const char* what;
    Bounds box;
    bool seen;
  };
  // At 10 units ahead the view reaches 10 * tan(30°), about 5.77, to each side. A box at 12 starts
  // at 11.5 and is out, one at 5.8 starts at 5.3 and is in, and the one at -6.2 has its top at
  // -5.7, barely inside. The last box has all its corners outside the view and must still count as
  // seen.
  const Case CASES[] = {
      {"ahead", Box({0, 0, 10}), true},
      {"behind", Box({0, 0, -10}), false},
      {"beyond the far plane", Box({0, 0, 101}), false},
      {"across the far plane", Box({0, 0, 100}), true},
      {"before the near plane", Box({0, 0, .2f}, glm::vec3(.1f)), false},
      {"across the near plane", Box({0, 0, 1}), true},
      {"off to the right", Box({12, 0, 10}), false},
      {"across the right edge", Box({5.8f, 0, 10}), true},
      {"off to the left", Box({-12, 0, 10}), false},
      {"above", Box({0, 12, 10}), false},
      {"below, just touching", Box({0, -6.2f, 10}), true},
      {"round the whole view", Box({0, 0, 50}, glm::vec3(200)), true},
  };
  engine::Frustum view = ViewFrom(0);
  for (auto& c : CASES) EXPECT_EQ(view.Sees(c.box), c.seen) << c.what;
}

TEST_F(FrustumTest, FollowsTheCameraTurningClockwise) {
  // A quarter turn to the right looks along +x.
  engine::Frustum view = ViewFrom(90);
  EXPECT_TRUE(view.Sees(Box({10, 0, 0})));
  EXPECT_FALSE(view.Sees(Box({0, 0, 10})));
  EXPECT_FALSE(view.Sees(Box({-10, 0, 0})));
}

TEST(Bounds, TurnedBoxesGrowToHoldTheirCorners) {
  Bounds long_{{-1, -1, -2}, {1, 1, 2}};
  glm::mat4 quarter = glm::mat4_cast(engine::FromEuler({0, 90, 0}));
  // A quarter turn about y swaps the half sizes of x and z, so 1 and 2 become 2 and 1.
  Bounds turned = long_.Transformed(quarter);
  EXPECT_NEAR(turned.max.x, 2, 1e-5f);
  EXPECT_NEAR(turned.max.z, 1, 1e-5f);
  glm::mat4 eighth = glm::mat4_cast(engine::FromEuler({0, 45, 0}));
  // At 45 degrees a corner at x = 1, z = 1 swings onto an axis, at a distance of √2 from the
  // centre.
  Bounds cube = Bounds{glm::vec3(-1), glm::vec3(1)}.Transformed(eighth);
  EXPECT_NEAR(cube.max.x, std::sqrt(2.f), 1e-5f);
  glm::mat4 moved = glm::translate(glm::scale(glm::mat4(1), glm::vec3(2)), glm::vec3(0));
  // Column 3 holds the translation. With a scale of 2, x runs from -1 * 2 + 5 = 3 to 1 * 2 + 5 =
  // 7.
  moved[3] = {5, 0, 0, 1};
  Bounds far = Bounds{glm::vec3(-1), glm::vec3(1)}.Transformed(moved);
  EXPECT_EQ(far.min, glm::vec3(3, -2, -2));
  EXPECT_EQ(far.max, glm::vec3(7, 2, 2));
}

}  // namespace
}  // namespace rendertest
