// What an invasion brings onto an island, as the rules clone it: the invaders of each kind with their moves and
// bars, and the reward box the outro drops.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/invasions/invader_look.h"
#include "content/models/model_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/invasions/creature.h"
#include "game/invasions/invasion_controller.h"
#include "game/invasions/invasion_show.h"

namespace content {
namespace {

constexpr float FRAME = 1 / 50.f;

// Registration also takes the engine's model library. As resources and world are references into
// the engine, it has to stay declared above them.
class InvasionTemplatesTest : public ::testing::Test {
 protected:
  InvasionTemplatesTest() { RegisterInvasionTemplates(resources, engine.Service<ModelLibrary>()); }

  engine::Object& Clone(const std::string& path) {
    const engine::Template* made = resources.LoadTemplate(path);
    EXPECT_NE(made, nullptr) << path;
    return (*made)(&world.Create("Spawner"));
  }

  engine::Engine engine;
  engine::Resources& resources = engine.Service<engine::Resources>();
  engine::Scene& world = engine.scenes.CreateEmpty("World003");
};

TEST_F(InvasionTemplatesTest, EachInvaderKindIsACreatureWithItsBarAndHiddenThreatSign) {
  // Kinds count from 1, and the number is appended straight to the folder: kind 2 is
  // CREATURE_FOLDER followed by "2".
  for (int kind = 1; kind <= INVADER_KINDS; kind++) {
    SCOPED_TRACE(kind);
    engine::Object& o = Clone(std::string(tollmere::InvasionEventController::CREATURE_FOLDER) + std::to_string(kind));
    EXPECT_EQ(o.Layer(), engine::Layers::Get("Creature"));
    auto* creature = o.Get<tollmere::Creature>();
    ASSERT_NE(creature, nullptr);
    EXPECT_TRUE(creature->rigidbody && creature->collider && creature->animator && creature->look);
    // Fatal, unlike the check above, because the next line reads through the reference.
    ASSERT_TRUE(creature->threatSign);
    EXPECT_FALSE(creature->threatSign->ActiveSelf()) << "shown only while it threatens";
    auto* gauge = o.GetInChildren<tollmere::CreatureHPGauge>(true);
    ASSERT_NE(gauge, nullptr);
    // The bar has to point at the creature of this very clone, so that several invaders at once
    // each show their own health.
    EXPECT_EQ(gauge->creature.Get(), creature);
  }
}

TEST_F(InvasionTemplatesTest, EveryInvaderMoveStirsTheFigure) {
  auto moves = InvaderMoves();
  ASSERT_EQ(moves->layers.size(), 1u);
  std::set<std::string> states;
  for (const engine::State& state : moves->layers[0].states) {
    states.insert(state.name);
    bool moved = false;
    // Samples at up to eight even steps and stops at the first that moves: a clip of .8 s is read
    // at 0, .1, .2 and so on. A clip of zero length never enters the loop, so its state fails as
    // unmoved.
    for (float t = 0; t < state.clip->Length() && !moved; t += state.clip->Length() / 8) {
      // A fresh pose for each sample, so that nothing carries over from the one before.
      engine::Pose pose{};
      state.clip->Sample(t, pose);
      for (const engine::JointPose& j : pose)
        moved = moved || j.offset != glm::vec3(0) || j.scale != glm::vec3(1) || j.rotation != glm::quat(1, 0, 0, 0);
    }
    EXPECT_TRUE(moved) << state.name;
  }
  // The sets must match exactly: a missing state fails, and so does an extra one.
  EXPECT_EQ(states, (std::set<std::string>{"Run", "Idle", "Threat", "Hit", "Die"}));
}

TEST_F(InvasionTemplatesTest, TheRewardBoxWaitsUnseenThenGrowsIntoView) {
  engine::Object& o = Clone(std::string(tollmere::InvasionEventRewardSequence::BOX_TEMPLATE));
  EXPECT_EQ(o.Layer(), engine::Layers::Get("TreasureBox"));
  auto* box = o.Get<tollmere::InvasionRewardBox>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->boxMesh && box->boxCollider);
  EXPECT_NE(box->boxMesh->Get<engine::MeshRenderer>(), nullptr);

  // The box is set up with an empty first argument and null for the last two, which is enough for
  // the waiting and appearing tested here.
  box->Setup({}, tollmere::World{3, 3}, nullptr, nullptr);
  box->Idle();
  // Only the mesh is hidden while the box waits; the collider stays enabled.
  EXPECT_FALSE(box->boxMesh->ActiveSelf());
  EXPECT_TRUE(box->boxCollider->Enabled());
  box->Appear();
  // The mesh is active as soon as Appear returns, before a frame has run; the growth is what takes
  // time.
  EXPECT_TRUE(box->boxMesh->ActiveSelf());
  // Two frames more than APPEAR_TIME, so that frame steps and rounding cannot leave the growth
  // just short of its final scale.
  for (float t = 0; t < tollmere::InvasionRewardBox::APPEAR_TIME + 2 * FRAME; t += FRAME) engine.Frame(FRAME);
  EXPECT_TRUE(box->HasAppeared());
  EXPECT_FLOAT_EQ(box->boxMesh->LocalScale().x, tollmere::InvasionRewardBox::APPEAR_SCALE);
}

}  // namespace
}  // namespace content
