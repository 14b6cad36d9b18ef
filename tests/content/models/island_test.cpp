/*
 * Builds a small test island and checks its ground mesh, the distance map that tells grass, path,
 * pond and sea apart, and the meshes of props and fences. The land tests share one plan whose
 * concave coast would expose a top surface that spills over the bay. They query the result both as
 * triangles and as map lookups at known points.
 */
#include <gtest/gtest.h>

#include "content/island/land.h"
#include "content/island/props.h"
#include "engine/mesh/mesh_check.h"

using namespace content;
using glm::vec2;

namespace {

// A bay bitten out of the south coast: the outline is not star-shaped from its middle.
LandPlan Bay() {
  LandPlan plan;
  plan.coast = {{-20, -14}, {20, -14}, {22, 12}, {6, 14}, {4, 2}, {-4, 2}, {-6, 14}, {-22, 12}};
  plan.paths = {{.points = {{-14, 0}, {0, -6}, {14, 0}}, .width = 2.1f}};
  plan.clearings = {{.centre = {14, 6}, .half = {4, 3}}};
  plan.pond = {{{-13, 6}, 2.2f}, {{-10, 6}, 2}};
  return plan;
}

TEST(Land, TheTopCoversTheCoastFacingUp) {
  Land land = BuildLand(Bay());
  LandShape shape(Bay());
  float covered = 0, outline = 0;
  const auto& ring = shape.Outline();
  for (size_t i = 0; i < ring.size(); i++) {
    vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    // The shoelace sum gives a signed area whose sign depends on the winding of the ring, hence
    // the absolute value when it is compared.
    outline += (a.x * b.y - a.y * b.x) / 2;
  }
  auto& m = land.top;
  for (size_t i = 0; i < m.index.size(); i += 3) {
    glm::vec3 a = m.verts[m.index[i]].pos, b = m.verts[m.index[i + 1]].pos, c = m.verts[m.index[i + 2]].pos;
    glm::vec3 n = glm::cross(b - a, c - a);  // the kit's outward side
    EXPECT_GT(n.y, 0);
    // Half the cross product is the triangle's area vector, and its y part is the area seen from
    // above. A sloping triangle therefore counts only for the ground it covers, and overlaps or
    // gaps show up as a wrong total.
    covered += n.y / 2;
  }
  EXPECT_NEAR(covered, std::abs(outline), 1e-3f * std::abs(outline));
  EXPECT_EQ(meshcheck::Faults(land.sides), "");
  EXPECT_EQ(meshcheck::Faults(land.sea), "");
}

TEST(Land, TheMapKnowsLandPathsPondAndSea) {
  Land land = BuildLand(Bay());
  const DistanceMap& map = land.map;
  ASSERT_EQ(map.texels.size(), size_t(map.size) * map.size);
  struct Place {
    vec2 at;
    bool beach, path, water;
  };
  const Place PLACES[] = {
      {{0, -8}, true, false, false},    // grass
      {{0, -6}, true, true, false},     // on the path
      {{14, 6}, true, true, false},     // in the clearing
      {{-12, 6}, true, true, true},     // in the pond, which a path rims
      {{0, 8}, false, false, false},    // out in the bay
      {{0, -30}, false, false, false},  // open sea
  };
  for (auto& p : PLACES) {
    glm::vec4 t = map.At(p.at);
    // Each channel is a signed distance that is negative inside its region: x for land, y for
    // paths and clearings, z for water.
    EXPECT_EQ(t.x < 0, p.beach) << p.at.x << "," << p.at.y;
    EXPECT_EQ(t.y < 0, p.path) << p.at.x << "," << p.at.y;
    EXPECT_EQ(t.z < 0, p.water) << p.at.x << "," << p.at.y;
  }
}

TEST(Land, ShadeIsPressedUnderPropsOnly) {
  Land land = BuildLand(Bay());
  land.map.Shade({0, -8}, 1.5f);
  EXPECT_GT(land.map.At({0, -8}).w, .5f);
  // This point lies 3 units from the shaded spot, beyond its 1.5 reach, so the shade must be
  // exactly zero there.
  EXPECT_EQ(land.map.At({0, -11}).w, 0);
}

TEST(Props, AreSound) {
  for (int p = 0; p < PROP_COUNT; p++) EXPECT_EQ(meshcheck::Faults(BuildProp(Prop(p), .6f)), "") << p;
  EXPECT_EQ(meshcheck::Faults(BuildFence({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, .6f)), "");
}

}  // namespace
