// Rays, sphere sweeps and overlaps.
#include "physics_fixture.h"

namespace engine::testing {
namespace {

constexpr glm::vec3 EAST{1, 0, 0};
constexpr glm::vec3 DOWN{0, -1, 0};

class QueryTest : public PhysicsTest {
 protected:
  // A static box of side 1, with no body. Its faces are half a unit from `at`, so a crate at x = 5
  // is first met at 4.5.
  Object& Crate(std::string name, glm::vec3 at, const char* layer = "Default") {
    Object& o = Named(std::move(name), at, layer);
    o.Add<BoxCollider>();
    return o;
  }
};

TEST_F(QueryTest, ARayGivesItsFirstHit) {
  Object& near = Crate("near", {5, 0, 0});
  Crate("far", {10, 0, 0});
  // No frame has run yet: a query already sees colliders added since the last step.
  auto hit = physics.Raycast({0, 0, 0}, EAST * 3.f);  // the direction's length does not matter
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near.Get<Collider>());
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->point, glm::vec3(4.5f, 0, 0)), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->normal, -EAST), 0, 1e-3f);
  // The face is 4.5 away, just beyond a ray of length 4.
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, EAST, 4)) << "too short";
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, glm::vec3(0))) << "no direction, no hit";
}

TEST_F(QueryTest, RaycastAllGivesEveryHitNearestFirst) {
  // The far crate is made first, so the expected order can only come from sorting by distance.
  Crate("far", {10, 0, 0});
  Crate("near", {5, 0, 0});
  // Spans y from 2.5 to 3.5, clear of the ray along y = 0.
  Crate("aside", {5, 3, 0});
  auto hits = physics.RaycastAll({0, 0, 0}, EAST);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->GetObject().Name(), "near");
  EXPECT_EQ(hits[1].collider->GetObject().Name(), "far");
  EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
}

// Layer masks and triggers, for every query.
struct Seeing {
  const char* name;
  std::vector<std::string_view> layers;  // none for every layer
  bool triggers;
  const char* seen;  // the object the queries find first, or "" for none
};

class Filters : public QueryTest, public ::testing::WithParamInterface<Seeing> {};

TEST_P(Filters, ChooseWhatQueriesSee) {
  Seeing s = GetParam();
  QueryFilter filter{.triggers = s.triggers};
  // The first named layer replaces the default mask of all layers, and later ones are added to it.
  // Without that replacement, adding a bit to the full mask would filter nothing.
  for (auto layer : s.layers) filter.layers = (filter.layers == QueryFilter::ALL_LAYERS ? 0 : filter.layers) |
                                              1u << Layers::Get(layer);
  Object& zone = Crate("zone", {3, 0, 0}, "Beacon");
  zone.Get<Collider>()->SetTrigger(true);
  Crate("wall", {6, 0, 0}, "Wall");
  Crate("ground", {9, 0, 0}, "Ground");
  // A miss becomes the empty name, which is how the table writes it.
  auto name = [](Collider* c) { return c ? c->GetObject().Name() : std::string(); };
  auto ray = physics.Raycast({0, 0, 0}, EAST, 100, filter);
  EXPECT_EQ(name(ray ? ray->collider : nullptr), s.seen) << s.name << " ray";
  auto sweep = physics.SphereCast({0, 0, 0}, 0.25f, EAST, 100, filter);
  EXPECT_EQ(name(sweep ? sweep->collider : nullptr), s.seen) << s.name << " sweep";
  // The second argument is half the size, so the box runs from x = 1 to 11 and covers all three
  // objects. The front one is the first made; the objects are made in order of distance, so one
  // expected name serves all three queries.
  auto box = physics.OverlapBox({6, 0, 0}, {5, 1, 1}, {1, 0, 0, 0}, filter);
  EXPECT_EQ(name(box.empty() ? nullptr : box.front()), s.seen) << s.name << " overlap";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Filters,
    ::testing::Values(Seeing{"everything", {}, true, "zone"}, Seeing{"no triggers", {}, false, "wall"},
                      Seeing{"ground only", {"Ground"}, true, "ground"},
                      Seeing{"walls or ground", {"Wall", "Ground"}, true, "wall"},
                      Seeing{"zones without triggers", {"Beacon"}, false, ""},
                      Seeing{"nothing", {"Player"}, true, ""}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in test names.
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST_F(QueryTest, ARayStartingInsideAColliderDoesNotHitIt) {
  // The spot search's ray starts inside the player's own collider.
  Object& walker = Walker({0, 0, 0});
  Object& wall = Wall({3, 1, 0});
  auto hit = physics.Raycast(walker.Position(), EAST, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall.Get<Collider>());
  auto all = physics.RaycastAll(walker.Position(), EAST, 10);
  // The collider around the start is left out of the full list as well, not just passed over for
  // the first hit.
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(QueryTest, ASphereCastCountsWhatItStartsIn) {
  // This crate spans x from 0.3 to 1.3, so the sphere of radius 0.5 overlaps it at the start.
  // Unlike a ray, a sweep reports that, at distance 0.
  Object& close = Crate("close", {0.8f, 0, 0});
  Object& far = Crate("far", {6, 0, 0});
  auto start = physics.SphereCast({0, 0, 0}, 0.5f, EAST, 10);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->collider, close.Get<Collider>());
  EXPECT_EQ(start->distance, 0);
  // Takes the crate out of the queries at once; no step runs before the next cast.
  close.SetActive(false);
  auto swept = physics.SphereCast({0, 0, 0}, 0.5f, EAST, 10);
  ASSERT_TRUE(swept);
  EXPECT_EQ(swept->collider, far.Get<Collider>());
  // The distance is how far the centre travels: 5.5 to the face less the radius of 0.5. The limit
  // of 4.9 below is measured the same way and falls short.
  EXPECT_NEAR(swept->distance, 5, 0.02f) << "the sphere's surface meets the face at 5.5";
  EXPECT_NEAR(swept->point.x, 5.5f, 0.02f);
  EXPECT_FALSE(physics.SphereCast({0, 0, 0}, 0.5f, EAST, 4.9f));
}

TEST_F(QueryTest, OverlapsFindWhatTheyTouch) {
  Crate("a", {2, 0, 0});
  Crate("b", {-2, 0, 0});
  Crate("c", {0, 0, 2});
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> n;
    for (Collider* c : found) n.push_back(c->GetObject().Name());
    return n;
  };
  using Names = std::vector<std::string>;
  // The nearest faces are 1.5 from the centre: a radius of 1 misses them and 1.6 reaches all
  // three.
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 0}, 1)), Names{});
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 0}, 1.6f)), (Names{"a", "b", "c"})) << "in the order they were made";
  // A long thin box along x meets a and b; turned a quarter about y it meets c instead.
  EXPECT_EQ(names(physics.OverlapBox({0, 0, 0}, {2, 0.1f, 0.1f})), (Names{"a", "b"}));
  // The quarter turn swings the long side from x to z, where it reaches from -2 to 2 and c begins
  // at 1.5.
  EXPECT_EQ(names(physics.OverlapBox({0, 0, 0}, {2, 0.1f, 0.1f}, FromEuler({0, 90, 0}))), Names{"c"});
}

TEST_F(QueryTest, StaticCollidersFollowTheirObjectsAndTheirScale) {
  Object& crate = Crate("crate", {0, 0, 0});
  auto top = [&](float x) {
    auto hit = physics.Raycast({x, 10, 0}, DOWN);
    // A miss gives -1, lower than any top in this test, so "below 0" means that nothing was hit.
    return hit ? hit->point.y : -1.f;
  };
  EXPECT_NEAR(top(0), 0.5f, 1e-3f);
  crate.SetPosition({5, 0, 0});
  crate.SetLocalScale({1, 4, 1});
  // One step, after which the static collider has taken up its object's new place and scale.
  Run(0.02f);
  EXPECT_LT(top(0), 0) << "gone from where it was";
  EXPECT_NEAR(top(5), 2, 1e-3f) << "scaled to four times its height";
  // The centre is in the object's own space, so the scale of 4 makes 0.25 into 1 and lifts the top
  // from 2 to 3.
  crate.Get<BoxCollider>()->SetCenter({0, 0.25f, 0});  // a quarter of its unscaled height: one unit when scaled
  Run(0.02f);
  EXPECT_NEAR(top(5), 3, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
