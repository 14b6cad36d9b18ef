// Every skin of the game's table has a look: a hat or a whole character on the player's moves, with a portrait
// for its card and a dark one while it is not owned; and the player wears them.
#include "content/skins/skin_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "content/models/model_library.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/skin_database.h"
#include "game/player/player_mesh_control.h"

namespace content {
namespace {

using tollmere::SkinData;
using tollmere::SkinDatabase;
using tollmere::SkinType;

// Registers the skin table and the looks before each test; the engine and scene members already
// exist when SetUp runs.
class SkinLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tollmere::DatabaseCenter::Register(std::make_unique<SkinDatabase>());
    RegisterSkinLooks(engine.Service<engine::Resources>());
  }
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World001");
};

// Walks the table, so a skin added there without a model, a template or a portrait fails here,
// with its name in the trace.
TEST_F(SkinLooksTest, EveryRowOfTheTableHasALookOfItsKind) {
  auto& rows = tollmere::DatabaseCenter::Get<SkinDatabase>()->SkinDataDictionary();
  ASSERT_GE(rows.size(), 12u);
  for (auto& [id, skin] : rows) {
    SCOPED_TRACE(skin.skinName);
    EXPECT_FALSE(skin.skinName.empty());
    ASSERT_NE(SkinModel(skin.skinPrefab), nullptr);
    // The look's own idea of what is a hat, taken from the prefab name, has to agree with the type
    // in the table.
    EXPECT_EQ(IsSkinHat(skin.skinPrefab), skin.skinType == SkinType::Hat);
    const engine::Template* look = engine.Service<engine::Resources>().LoadTemplate("Skin/" + skin.skinPrefab);
    ASSERT_NE(look, nullptr);
    engine::Object& built = engine::Instantiate(*look, nullptr);
    EXPECT_NE(built.GetInChildren<engine::MeshRenderer>(true), nullptr);
    // A whole character moves as the player does; a hat moves with the head it sits on.
    EXPECT_EQ(built.GetInChildren<engine::Animator>(true) != nullptr, skin.skinType == SkinType::Model);

    SkinSprite plain = SkinPreviewSprite(SkinDatabase::GetPreivew(id));
    SkinSprite dark = SkinPreviewSprite(SkinDatabase::GetBlackPreview(id));
    ASSERT_NE(plain.picture, nullptr);
    EXPECT_EQ(dark.picture, plain.picture) << "one portrait, shown in two colours";
    EXPECT_EQ(plain.colour, glm::vec4(1));
    // Taking the largest of the three channels means that none of them may exceed half.
    EXPECT_LE(std::max({dark.colour.r, dark.colour.g, dark.colour.b}), .5f) << "the dark look is dark";
  }
  // Paths that match no skin, whether by an unknown id or by having no id at all, give a sprite
  // with a null picture.
  EXPECT_EQ(SkinPreviewSprite("Skin/SkinPreview/skin_99999").picture, nullptr) << "no skin of that id";
  EXPECT_EQ(SkinPreviewSprite("Skin/SkinPreview/other").picture, nullptr);
}

// A small player is put together by hand, with one parent for hats and another for whole
// characters, so the parent of what is shown tells which way SetSkin went.
TEST_F(SkinLooksTest, ThePlayerWearsAHatOnItsHeadAndACharacterInItsPlace) {
  engine::Object& player = scene.Create("Player");
  engine::Object& hats = scene.Create("Hat", &player);
  engine::Object& models = scene.Create("Skins", &player);
  auto& body = player.Add<engine::MeshRenderer>(BareHeadedPlayer());
  auto& mesh = player.Add<tollmere::PlayerMeshControl>();
  mesh.originMeshRenderer = body;
  mesh.hatTransform = hats;
  mesh.spawnTransform = models;
  auto* skins = tollmere::DatabaseCenter::Get<SkinDatabase>();
  // All skins go on the same mesh one after another, so each change must also undo the last: a hat
  // that follows a whole character has to bring the body back.
  for (auto& [id, skin] : skins->SkinDataDictionary()) {
    SCOPED_TRACE(skin.skinName);
    mesh.SetSkin(&skin);
    bool hat = skin.skinType == SkinType::Hat;
    // Checked first because the next line calls Parent on the same pointer.
    ASSERT_NE(hat ? mesh.ShownHat() : mesh.ShownModel(), nullptr);
    EXPECT_EQ((hat ? mesh.ShownHat() : mesh.ShownModel())->Parent(), hat ? &hats : &models);
    EXPECT_EQ(body.Enabled(), hat) << "a whole character hides the player's own body";
  }
}

TEST_F(SkinLooksTest, AHatPointFollowsTheHeadAsItTips) {
  engine::Object& player = scene.Create("Player");
  auto& body = player.Add<engine::MeshRenderer>(BareHeadedPlayer());
  engine::Object& hat = scene.Create("Hat", &player);
  // The follower reads the body's pose, so the hat needs no place in the skeleton.
  hat.Add<HeadFollower>().body = body;
  engine.Frame(1 / 50.f);
  EXPECT_NEAR(glm::distance(hat.LocalPosition(), HEAD_CENTRE), 0, 1e-4f) << "at rest: on the head's centre";
  // No animator is attached here, so nothing overwrites the rotation before the follower reads it
  // in the next frame.
  body.pose[engine::Head].rotation = glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0));
  engine.Frame(1 / 50.f);
  // The head turns about its joint, not its centre, so the centre moves too. A turn of 30 degrees
  // shifts a point by about 0.52 of its distance from the pivot, so an offset of 0.1 is enough to
  // pass.
  EXPECT_GT(glm::distance(hat.LocalPosition(), HEAD_CENTRE), .05f);
  EXPECT_NEAR(glm::degrees(glm::angle(hat.LocalRotation())), 30, .1f) << "the hat tips with it";
}

}  // namespace
}  // namespace content
