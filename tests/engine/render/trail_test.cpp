/*
 * Checks how trails lay and expire points, how lines grow, and how portraits of models are shared
 * and queued. The trail tests depend on simulated time, so each Run is sized against the trail's
 * lifetime. The portrait tests follow a request from Portrait into a queue that TakePending
 * empties in order, with the shared pointers deciding how long an image is reused.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/object.h"
#include "engine/render/icons.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_fixture.h"

namespace rendertest {
namespace {

TEST_F(WorldTest, ATrailLaysPointsAsItMovesAndForgetsOldOnes) {
  auto& o = Make();
  auto& trail = o.Add<engine::TrailRenderer>(engine::TrailSettings{.time = .2f, .minDistance = .5f});
  Run(.1f);
  EXPECT_EQ(trail.Points().size(), 1u) << "standing still lays one point";
  for (int i = 1; i <= 5; i++) {
    // Each step covers 1 unit, beyond the minimum distance of .5, so five steps add five points to
    // the one already laid. They must also fit in the .2 lifetime, or early points would be gone
    // before the count.
    o.SetPosition({i * 1.f, 0, 0});
    Run(STEP);
  }
  EXPECT_EQ(trail.Points().size(), 6u);
  EXPECT_EQ(trail.Points().back().position, glm::vec3(5, 0, 0)) << "newest last";
  trail.emitting = false;
  // Emission is off, so nothing replaces the points while .3 seconds outrun their .2 lifetime.
  Run(.3f);
  EXPECT_TRUE(trail.Points().empty()) << "every point outlived its time";
}

TEST_F(WorldTest, ATrailAgesItsPointsFromNewToGone) {
  auto& trail = Make().Add<engine::TrailRenderer>(engine::TrailSettings{.time = 1});
  Run(STEP);
  // A copy of the point, so it stays usable whatever the next run does to the trail's list.
  auto first = trail.Points().front();
  EXPECT_NEAR(trail.AgeOf(first), 0, .03f);
  Run(.5f);
  EXPECT_NEAR(trail.AgeOf(first), .5f, .03f);
}

TEST_F(WorldTest, ALineGrowsToTakeAPointAnywhere) {
  auto& line = Make().Add<engine::LineRenderer>();
  // Index 1 needs two entries, so the write itself extends the list to size 2.
  line.SetPosition(1, {0, 0, 4});
  ASSERT_EQ(line.positions.size(), 2u);
  EXPECT_EQ(line.positions[1], glm::vec3(0, 0, 4));
}

TEST_F(WorldTest, PortraitsAreSharedWhileHeldAndDrawnInTheOrderAsked) {
  auto& icons = engine::Icons::Of();
  auto fruit = std::make_shared<engine::Model>(), egg = std::make_shared<engine::Model>();
  auto a = icons.Portrait(fruit, {0, 20, 0});
  auto b = icons.Portrait(fruit, {0, 20, 0});
  auto c = icons.Portrait(egg, {0, 20, 0});
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Three requests leave two entries, because the repeat for the same model and angles got the
  // existing image and queued nothing.
  auto pending = icons.TakePending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].image, a);
  EXPECT_EQ(pending[1].image, c);
  EXPECT_EQ(icons.PendingCount(), 0u);
  // The taken entries hold the images too, so they must go along with a and b before the fruit
  // portrait has no holder left.
  pending.clear();
  a.reset(), b.reset();
  auto again = icons.Portrait(fruit, {0, 20, 0});
  EXPECT_EQ(icons.PendingCount(), 1u) << "a portrait nobody held is drawn anew";
}

TEST_F(WorldTest, PortraitsTakenAFewAtATimeKeepTheirOrder) {
  auto& icons = engine::Icons::Of();
  std::vector<std::shared_ptr<engine::Model>> models;
  std::vector<std::shared_ptr<engine::RenderTexture>> images;
  for (int i = 0; i < 5; i++) {
    models.push_back(std::make_shared<engine::Model>());
    images.push_back(icons.Portrait(models.back(), {0, 20, 0}));
  }
  std::vector<std::shared_ptr<engine::RenderTexture>> taken;
  // Five requests taken two at a time come out as 2, 2 and 1, and an empty queue gives an empty
  // batch.
  for (size_t expected : {2u, 2u, 1u, 0u}) {
    auto some = icons.TakePending(2);
    EXPECT_EQ(some.size(), expected);
    for (auto& r : some) taken.push_back(r.image);
  }
  EXPECT_EQ(taken, images);
}

}  // namespace
}  // namespace rendertest
