// What a scripted breath leaves on the character, for good: frozen into a block of ice that is knocked back, or
// burnt black on every part it is drawn with.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/player.h"
#include "game/player/player_breath_effects.h"
#include "game/player/player_ground_checker.h"

namespace tollmere {
namespace {

constexpr float FRAME = 0.02f;

class BreathTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("Showcase");
  engine::Object& player = world.Create("Player");
  engine::Object& body = world.Create("Body", &player);
  engine::Object& hat = world.Create("Hat", &body);
  engine::Object& dragon = world.Create("Dragon");

  // One frame runs once all the parts are in place, so a test starts with a character the engine
  // has already stepped.
  BreathTest() {
    player.SetPosition({2, 0, 3});
    player.Add<Player>();
    player.Add<engine::Rigidbody>();
    player.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f});
    body.Add<engine::Animator>();
    body.Add<PlayerGroundChecker>();
    body.Add<engine::MeshRenderer>();
    hat.Add<engine::MeshRenderer>();
    engine.Frame(FRAME);
  }
  // The small slack keeps rounding in the summed time from adding a frame. Run(0.2f) takes ten
  // frames, at t = 0 to 0.18, and no eleventh if the sum lands a hair under 0.2.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) engine.Frame(FRAME);
  }
};

TEST_F(BreathTest, FrozenTheCharacterRidesItsIceBlockAwayForGood) {
  auto& freeze = dragon.Add<FreezePlayer>();
  freeze.icePrefab = [this](engine::Object* parent) -> engine::Object& {
    engine::Object& ice = world.Create("Ice Block", parent);
    ice.Add<engine::Rigidbody>();
    ice.Add<engine::SphereCollider>(engine::SphereShape{.radius = 1});
    return ice;
  };
  freeze.OnBreathDone();
  // The result is read a frame after the breath, so the freeze need not be finished inside
  // OnBreathDone.
  engine.Frame(FRAME);
  engine::Object* ice = player.Parent();
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->Name(), "Ice Block");
  EXPECT_NEAR(ice->Position().x, 2, 1e-4f);  // where the character stood
  EXPECT_NEAR(ice->Position().z, 3, 1e-4f);
  EXPECT_TRUE(player.Get<engine::Rigidbody>()->IsKinematic());
  EXPECT_EQ(player.GetInChildren<engine::Animator>(), nullptr);
  EXPECT_EQ(player.GetInChildren<PlayerGroundChecker>(), nullptr);
  auto* block = ice->Get<engine::Rigidbody>();
  EXPECT_TRUE(block->IsKinematic());

  // The two runs bracket the delay: the first ends about 0.1 s short of it, with the block still
  // held, and the second carries on to about 0.1 s past it.
  Run(FreezePlayer::KNOCK_DELAY - 0.1f);
  EXPECT_TRUE(block->IsKinematic());
  Run(0.2f);
  EXPECT_FALSE(block->IsKinematic());
  EXPECT_LT(block->Velocity().z, 0);
  // Two more seconds show that nothing wears off: the character is still the block's child and its
  // own body still kinematic, so it moves only as the block carries it.
  Run(2);
  EXPECT_EQ(player.Parent(), ice);
  EXPECT_TRUE(player.Get<engine::Rigidbody>()->IsKinematic());
  EXPECT_LT(ice->Position().z, 3);
}

TEST_F(BreathTest, BurntEveryPartOfTheCharacterStaysBurnt) {
  auto& burn = dragon.Add<BurnPlayer>();
  burn.burntMaterial.tint = {0.1f, 0.08f, 0.07f, 1};
  burn.OnBreathDone();
  Run(3);
  // The hat hangs under the body, which hangs under the player, so a burn that stopped at the
  // first renderer or at direct children would fail here.
  for (auto* part : player.GetAllInChildren<engine::MeshRenderer>()) EXPECT_EQ(part->material.tint, burn.burntMaterial.tint);
  EXPECT_NE(player.GetInChildren<engine::Animator>(), nullptr);  // burnt, not frozen: it still moves
}

}  // namespace
}  // namespace tollmere
