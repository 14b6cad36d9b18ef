/*
 * Checks the lists that the render world keeps of its renderers: who is in them, when they leave,
 * and which camera comes out as the main one. RegistrationTest reads the world's mesh list through
 * two helpers, while the tests change state from outside by enabling, deactivating or destroying.
 * Destruction takes effect only after a frame has run, so those tests call Run before they count
 * again. The last test leaves the lists aside and checks the joint matrices of a posed mesh.
 */
#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/render_fixture.h"

namespace rendertest {
namespace {

class RegistrationTest : public WorldTest {
 protected:
  size_t Listed() { return World().Meshes().Size(); }
  // Compares addresses, so two equal renderers are still told apart. A double entry fails the
  // expectation and also returns false.
  bool IsListed(const engine::MeshRenderer& r) {
    int found = 0;
    World().Meshes().Each([&](const engine::MeshRenderer& m) { found += &m == &r; });
    EXPECT_LE(found, 1) << "listed twice";
    return found == 1;
  }
};

TEST_F(RegistrationTest, FollowsEnableAndDisable) {
  auto& r = Make().Add<engine::MeshRenderer>();
  EXPECT_TRUE(IsListed(r));
  r.SetEnabled(false);
  EXPECT_FALSE(IsListed(r));
  r.SetEnabled(true);
  EXPECT_TRUE(IsListed(r));
}

TEST_F(RegistrationTest, FollowsTheObjectAndItsParents) {
  auto& parent = Make();
  auto& r = Make({}, &parent).Add<engine::MeshRenderer>();
  parent.SetActive(false);
  EXPECT_FALSE(IsListed(r));
  // Disabled while its parent is inactive, so reactivating the parent has to respect the
  // renderer's own switch and not just relist everything below it.
  r.SetEnabled(false);
  parent.SetActive(true);
  EXPECT_FALSE(IsListed(r)) << "a disabled renderer stays out when its object comes back";
  r.SetEnabled(true);
  EXPECT_TRUE(IsListed(r));
}

TEST_F(RegistrationTest, LeavesWhenDestroyedAtTheEndOfTheFrame) {
  auto& a = Make();
  a.Add<engine::MeshRenderer>();
  auto& b = Make().Add<engine::MeshRenderer>();
  auto& c = Make().Add<engine::MeshRenderer>();
  // The first entry goes first, so b and c must both survive a removal in front of them. Removing
  // c afterwards checks that its place in the list was still known.
  a.Destroy();
  EXPECT_EQ(Listed(), 3u) << "destruction waits for the end of the frame";
  Run(STEP);
  EXPECT_EQ(Listed(), 2u);
  EXPECT_TRUE(IsListed(b));
  EXPECT_TRUE(IsListed(c));
  c.Destroy();
  Run(STEP);
  EXPECT_EQ(Listed(), 1u);
  EXPECT_TRUE(IsListed(b));
}

TEST_F(RegistrationTest, EveryKindOfRendererJoinsItsOwnList) {
  auto& o = Make();
  o.Add<engine::MeshRenderer>();
  o.Add<engine::Camera>();
  o.Add<engine::ParticleSystem>();
  o.Add<engine::TrailRenderer>();
  o.Add<engine::LineRenderer>();
  auto& w = World();
  EXPECT_EQ(w.Meshes().Size() + w.Cameras().Size() + w.Particles().Size() + w.Trails().Size() + w.Lines().Size(), 5u);
  o.SetActive(false);
  EXPECT_EQ(w.Meshes().Size() + w.Cameras().Size() + w.Particles().Size() + w.Trails().Size() + w.Lines().Size(), 0u);
}

TEST_F(RegistrationTest, TheMainCameraIsTheFirstInPriorityThatDrawsToTheScreen) {
  auto& low = Make().Add<engine::Camera>();
  auto& high = Make().Add<engine::Camera>();
  auto& preview = Make().Add<engine::Camera>();
  high.priority = 5;
  preview.priority = 9;
  // With a target of its own, preview is passed over despite the highest priority, 9, which leaves
  // high with 5.
  preview.target = std::make_shared<engine::RenderTexture>();
  EXPECT_EQ(World().MainCamera(), &high);
  high.SetEnabled(false);
  EXPECT_EQ(World().MainCamera(), &low);
}

TEST_F(RegistrationTest, APoseTurnsAJointAboutItsPivotAndCarriesTheRestWithTheRoot) {
  auto model = std::make_shared<engine::Model>();
  model->pivot[engine::Head] = {0, 2, 0};
  auto& r = Make().Add<engine::MeshRenderer>(model);
  EXPECT_FALSE(r.Posed());
  r.pose[engine::Head].rotation = engine::FromEuler({0, 0, 90});
  r.pose[engine::Root].offset = {0, 1, 0};
  EXPECT_TRUE(r.Posed());
  auto joints = r.JointMatrices();
  // The pivot turns onto itself and the root adds 1 in y, giving (0, 3, 0). The point one unit
  // along x swings a quarter turn to (0, 4, 0), so its x becomes 0. The tail has no pose and takes
  // only the lift.
  glm::vec3 pivot = joints[engine::Head] * glm::vec4(0, 2, 0, 1);
  EXPECT_NEAR(glm::distance(pivot, glm::vec3(0, 3, 0)), 0, 1e-5f) << "the pivot stays put, lifted with the root";
  glm::vec3 nose = joints[engine::Head] * glm::vec4(1, 2, 0, 1);
  EXPECT_NEAR(nose.x, 0, 1e-5f) << "a point beside the pivot swings round it";
  glm::vec3 tail = joints[engine::Tail] * glm::vec4(0, 0, -1, 1);
  EXPECT_NEAR(glm::distance(tail, glm::vec3(0, 1, -1)), 0, 1e-5f);
}

}  // namespace
}  // namespace rendertest
