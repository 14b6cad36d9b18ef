/*
 * Builds models with Kit and checks their geometry. One table of closed shapes feeds both the
 * soundness test, run at several levels of detail, and the test of normal direction; the other
 * tests cover mirroring, shading, stains, repeatability and triangle counts. A Kit collects shapes
 * through its calls, and Done turns them into the Model that is examined.
 */
#include "engine/mesh/kit.h"

#include <gtest/gtest.h>

#include "engine/mesh/place.h"
#include "engine/mesh/mesh_check.h"

using engine::Kit;
using engine::Model;

namespace {

constexpr int WHITE = 0xFFFFFF;
// Shared by the clay and decal entries, so the decal is laid on the same surface that is sculpted.
const engine::Clay HEAD{{{{0, .04f, 0}, {.6f, .54f, .52f}}, {{0, -.21f, .3f}, {.39f, .26f, .35f}}}, .14f};

struct Shape {
  const char* name;
  std::function<void(Kit&)> make;
};

// An entry added here must be a closed surface, as OpenEdges has to find none. The lathe profiles
// therefore begin and end at radius 0, on the axis.
const Shape CLOSED_SHAPES[] = {
    {"ball", [](Kit& k) { k.Ball({0, 1, 0}, {.5f, .7f, .4f}, WHITE); }},
    {"disc", [](Kit& k) { k.Ball({}, {.5f, .5f, .05f}, WHITE); }},
    {"box", [](Kit& k) { k.Box({}, {1, .5f, .3f}, .1f, WHITE); }},
    {"sharp box", [](Kit& k) { k.Box({}, {1, .5f, .3f}, .01f, WHITE); }},
    {"tube", [](Kit& k) { k.Tube({{{0, 0, 0}, .3f}, {{.4f, .6f, 0}, .2f}, {{.2f, 1.2f, .3f}, .05f}}, WHITE); }},
    {"flat tube", [](Kit& k) { k.Tube({{{0, 0, 0}, .1f}, {{0, .6f, 0}, .17f}, {{-.06f, 1, 0}, .07f}}, WHITE, .3f); }},
    {"closed lathe", [](Kit& k) { k.Lathe({}, {{0, 0}, {.7f, .1f}, {.4f, .5f}, {0, .6f}}, WHITE); }},
    {"hoop", [](Kit& k) { k.Hoop({}, .5f, .08f, WHITE); }},
    {"puff", [](Kit& k) { k.Puff({{0, 0}, {1, .2f}, {1, .2f}, {.8f, 1}, {0, .7f}}, {.5f, .4f}, .05f, WHITE); }},
    {"clay", [](Kit& k) { k.Sculpt(HEAD, WHITE); }},
    {"decal", [](Kit& k) { k.Decal(HEAD, HEAD.On({.5f, .2f, .8f}, .2f), {0, 0, 1, 1.2f}, 1, WHITE, .3f); }},
    {"faceted", [](Kit& k) { k.Lathe({}, {{0, -.45f}, {.52f, .12f}, {.32f, .38f}, {0, .38f}}, WHITE, 7).Facet(); }},
    {"turned and scaled", [](Kit& k) { k.At({1, 2, 3}, {30, 40, 50}, 2.5f, [&] { k.Ball({}, .3f, WHITE); }); }},
    {"mirrored", [](Kit& k) { k.Both([&] { k.Tube({{{.5f, 0, 0}, .2f}, {{1, .3f, .2f}, .1f}}, WHITE); }); }},
};

class KitShapes : public testing::TestWithParam<Shape> {};

TEST_P(KitShapes, AreSoundAndClosedAtEveryDetail) {
  // Side counts change with detail, so a seam or pole that closes at one level could still open at
  // another.
  for (float detail : {.2f, 1.f, 1.4f}) {
    Kit kit(detail);
    GetParam().make(kit);
    Model m = kit.Done();
    EXPECT_EQ(meshcheck::Faults(m), "") << "detail " << detail;
    EXPECT_EQ(meshcheck::OpenEdges(m), 0) << "detail " << detail;
  }
}

INSTANTIATE_TEST_SUITE_P(All, KitShapes, testing::ValuesIn(CLOSED_SHAPES), [](auto& info) {
  // Test names may not contain spaces, so "flat tube" becomes "flat_tube". Shape names must also
  // stay unique.
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST(Kit, NormalsPointOutOfTheShape) {
  for (auto& shape : CLOSED_SHAPES) {
    Kit kit;
    shape.make(kit);
    Model m = kit.Done(0);
    glm::vec3 centre = (m.boundsMin + m.boundsMax) / 2.f;
    // Over a closed surface, normals face away from the middle far more than towards it.
    float outwards = 0;
    // Summed instead of tested point by point because some normals rightly face the middle, such
    // as those on the inner side of the hoop.
    for (auto& v : m.verts) outwards += glm::dot(v.normal, v.pos - centre);
    EXPECT_GT(outwards, 0) << shape.name;
  }
}

// A left wing with an off-centre shape, its pivot and its joint.
Model Winged() {
  Kit kit;
  kit.Ball({0, 1, 0}, .6f, WHITE);
  kit.Both([&] {
    kit.OnJoint(engine::WingL, {.4f, 1.2f, -.2f}, [&] { kit.Tube({{{0, 0, 0}, .1f}, {{.8f, .5f, -.3f}, .05f}}, WHITE); });
    kit.OnJoint(engine::LegL, {.3f, .3f, .1f}, [&] { kit.Ball({.1f, -.1f, .2f}, {.2f, .15f, .3f}, WHITE); });
  });
  return kit.Done();
}

TEST(Kit, MirroringMakesTheOtherSide) {
  Model m = Winged();
  // Only x changes sign: a left wing pivot at (.4, 1.2, -.2) gives a right one at (-.4, 1.2, -.2).
  EXPECT_EQ(m.pivot[engine::WingR], m.pivot[engine::WingL] * glm::vec3(-1, 1, 1));
  EXPECT_EQ(m.pivot[engine::LegR], m.pivot[engine::LegL] * glm::vec3(-1, 1, 1));
  // A grid's diagonals do not mirror (least of all beside a pole), so smoothed normals mirror only roughly.
  constexpr float NORMAL_SLACK = .1f;
  // Each point has a mirror image on the same joint, or on its other side's joint.
  auto other = [](int j) { return j == engine::WingL ? engine::WingR : j == engine::LegL ? engine::LegR : j; };
  const glm::vec3 flip(-1, 1, 1);
  int unmatched = 0;
  for (auto& v : m.verts) {
    bool found = false;
    // `other` maps left to right only, so the joints are compared both ways. For v on WingR and w
    // on WingL the first comparison fails and the second holds.
    for (auto& w : m.verts)
      found |= glm::distance(w.pos, v.pos * flip) < 1e-4f && glm::distance(w.normal, v.normal * flip) < NORMAL_SLACK &&
               (other(int(v.joint)) == int(w.joint) || other(int(w.joint)) == int(v.joint));
    unmatched += !found;
  }
  EXPECT_EQ(unmatched, 0);
  int left = 0, right = 0;
  for (auto& v : m.verts) left += int(v.joint) == engine::WingL, right += int(v.joint) == engine::WingR;
  // Without this, a model with no wing points at all would pass the equality below as 0 == 0.
  EXPECT_GT(left, 0);
  EXPECT_EQ(left, right);
}

TEST(Kit, RoundNeighboursDarkenTheFacesTowardsThem) {
  Kit kit;
  // The first ball ends at x = .5 and the second starts at 1.1 - .5 = .6, so the limits below pick
  // the facing side of the first ball and leave the second out.
  kit.Ball({}, .5f, WHITE).Ball({1.1f, 0, 0}, .5f, WHITE);
  Model m = kit.Done();
  // Both start at 1, the fully open value, and can only fall. If no point matched, `towards` would
  // stay 1 and the test would fail.
  float towards = 1, away = 1;
  for (auto& v : m.verts)
    if (v.pos.x < -.49f) away = std::min(away, v.open);
    else if (v.pos.x > .49f && v.pos.x < .6f) towards = std::min(towards, v.open);
  EXPECT_EQ(away, 1);
  EXPECT_LT(towards, .8f);
}

TEST(Kit, StainsCutInTheShapesOwnFrame) {
  Kit kit;
  // The stain function sees points before they are placed. At scale 2 a point .5 up in the ball
  // ends at height 1, so the stored value is half the final height; the turn is about the vertical
  // axis and leaves height alone.
  kit.At({5, 0, 0}, {0, 90, 0}, 2, [&] { kit.Ball({}, .5f, WHITE).Stain(0xFF0000, [](glm::vec3 p) { return p.y; }); });
  Model m = kit.Done();
  for (auto& v : m.verts) EXPECT_NEAR(v.stain.w, v.pos.y / 2, 1e-4f);
}

TEST(Kit, TheSameRecipeMakesTheSameModel) {
  auto make = [] {
    // Both kits get the same arguments, so Chance must draw the same numbers in each.
    Kit kit(1, 42);
    for (int i = 0; i < 5; i++) kit.Ball({kit.Chance(-1, 1), 0, 0}, .2f, WHITE);
    return kit.Done();
  };
  Model a = make(), b = make();
  // Stops the test on a mismatch, since the loop indexes both lists by the size of the first.
  ASSERT_EQ(a.verts.size(), b.verts.size());
  for (size_t i = 0; i < a.verts.size(); i++) EXPECT_EQ(a.verts[i].pos, b.verts[i].pos);
}

TEST(Kit, DetailBuysTrianglesOnBigShapesOnly) {
  // Three indices make one triangle.
  auto triangles = [](float detail, float r) {
    Kit kit(detail);
    kit.Ball({}, r, WHITE);
    return kit.Done().index.size() / 3;
  };
  EXPECT_GT(triangles(1, 1), 2 * triangles(.4f, 1));
  EXPECT_EQ(triangles(1, .01f), triangles(.4f, .01f));  // tiny shapes keep their fewest sides
}

}  // namespace
