// The efficiency potion the reward boxes drop, and the pop-up that explains the first one: built from their
// templates as the game clones them.
#include <gtest/gtest.h>

#include "content/efficiency/potion_look.h"
#include "content/models/model_library.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/efficiency/efficiency_potion.h"

namespace content {
namespace {

constexpr float FRAME = 1 / 50.f;

// The engine is declared above resources and world since both are references into it. The
// constructor body runs after all three are set, so the templates are in place before a test
// clones one.
class PotionLookTest : public ::testing::Test {
 protected:
  PotionLookTest() { RegisterPotionTemplates(resources); }

  engine::Object& Clone(const char* path) {
    const engine::Template* made = resources.LoadTemplate(path);
    EXPECT_NE(made, nullptr) << path;
    return (*made)(&world.Create("Holder"));
  }
  void Run(float seconds) {
    // A time that is not a whole number of frames rounds up: .03 s runs 2 frames of .02, and
    // Run(FRAME) runs exactly one.
    for (float t = 0; t < seconds; t += FRAME) engine.Frame(FRAME);
  }

  engine::Engine engine;
  engine::Resources& resources = engine.Service<engine::Resources>();
  engine::Scene& world = engine.scenes.CreateEmpty("World004");
};

TEST_F(PotionLookTest, ThePotionIsATouchTriggerWhoseBottleBobsAndTurns) {
  engine::Object& o = Clone(tollmere::EfficiencyPotionGenerator::TEMPLATE_PATH);
  ASSERT_NE(o.Get<tollmere::EfficiencyPotion>(), nullptr);
  EXPECT_EQ(o.Layer(), engine::Layers::Get("Beacon"));
  auto* touch = o.Get<engine::SphereCollider>();
  ASSERT_NE(touch, nullptr);
  EXPECT_TRUE(touch->IsTrigger()) << "the player walks through it";
  engine::Object* bottle = o.Find("Model");
  ASSERT_NE(bottle, nullptr);
  EXPECT_NE(bottle->Get<engine::MeshRenderer>(), nullptr);

  Run(.1f);
  // Copies of the pose after the first tenth of a second. The checks after the next half second
  // only ask that height and turn differ from these, not by how much.
  glm::vec3 at = bottle->LocalPosition(), turn = bottle->LocalEuler();
  EXPECT_GT(at.y, 0) << "it floats over its ring";
  Run(.5f);
  EXPECT_NE(bottle->LocalPosition().y, at.y);
  EXPECT_NE(bottle->LocalEuler().y, turn.y);
}

TEST_F(PotionLookTest, TheGuideSaysWhatThePotionDoesAndOkClosesIt) {
  engine::Object& guide = Clone(tollmere::EfficiencyPotionGenerator::GUIDE_PATH);
  bool titled = false;
  for (auto* text : guide.GetAllInChildren<engine::Text>(true)) titled = titled || text->Get() == "Rainbow potion!";
  EXPECT_TRUE(titled);
  auto buttons = guide.GetAllInChildren<engine::Button>(true);
  // One button only, so buttons[0] is certainly the one that has to close the guide.
  ASSERT_EQ(buttons.size(), 1u);
  // The plain reference would dangle once the guide is destroyed; the Ref can still be asked, and
  // reads false when its object is gone.
  engine::Ref<engine::Object> kept = guide;
  buttons[0]->Click();
  // The check waits one frame after the click, so the guide need not vanish within the click
  // itself.
  Run(FRAME);
  EXPECT_FALSE(kept) << "gone for good";
}

}  // namespace
}  // namespace content
