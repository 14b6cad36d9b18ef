// The monster zone as the island builds it: its points hold the kinds the island file asks for, its monsters are
// targets the axe finds and drop essence, each moves its figure through every clip, and island 6 has its zone.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/island/island_layout.h"
#include "content/models/model_library.h"
#include "content/monsters/monster_effects.h"
#include "content/monsters/monster_look.h"
#include "engine/audio/synth.h"
#include "engine/core/resources.h"
#include "game/foundation/audio_fx/fx_object.h"
#include "content/places/place.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/collectable_database.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_hp_gauge.h"
#include "game/monsters/monster_zone.h"
#include "game/player/attack_scanners.h"

namespace content {
namespace {

// Runs the monster zone builder on an empty scene with settings given as JSON text, the same form
// the island file uses.
class MonsterPlacesTest : public ::testing::Test {
 protected:
  // Returns the builder's verdict instead of asserting it, so a test can also feed settings that
  // must be refused and then read the error. The JSON itself still has to parse. The zone stands
  // at (-20, 0, 8) turned by 90 degrees, which the position checks depend on.
  bool Build(const std::string& json, std::string& error) {
    auto settings = engine::Json::Parse(json);
    EXPECT_TRUE(settings);
    PlaceBuild build{.scene = scene, .models = engine.Service<ModelLibrary>(), .world = 6};
    Place place{.kind = "monster_zone", .at = {-20, 0, 8}, .turn = 90, .settings = *settings};
    return (*AllPlaceBuilders().Find("monster_zone"))(build, place, error);
  }

  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World006");
};

TEST_F(MonsterPlacesTest, TheZoneKeepsThePointsAndKindsTheIslandFileNames) {
  std::string error;
  ASSERT_TRUE(Build(R"({"points": [{"at": [1, 2], "monster": "crab", "turn": 45}, {"at": [-2, 0]}]})", error)) << error;
  auto* zone = scene.Roots().back()->Get<tollmere::MonsterZone>();
  ASSERT_NE(zone, nullptr);
  // Asserted rather than expected, because the lines below index both points.
  ASSERT_EQ(zone->monsterSpawnPoints.size(), 2u);
  EXPECT_EQ(zone->monsterSpawnPoints[0].monsterId, ROCK_CRAB_ID);
  EXPECT_EQ(zone->monsterSpawnPoints[1].monsterId, LAVA_SLIME_ID) << "a slime unless said otherwise";
  EXPECT_NE(zone->monsterSpawnPoints[0].monsterPrefab, zone->monsterSpawnPoints[1].monsterPrefab);
  // The point's local (1, 2) is x and z. Turned by 90 degrees it becomes (2, -1), and added to the
  // zone's (-20, 8) it gives (-18, 7).
  glm::vec3 at = zone->monsterSpawnPoints[0].spawnPoint->Position();
  EXPECT_NEAR(at.x, -18, 1e-3f) << "turned with the zone";
  EXPECT_NEAR(at.z, 7, 1e-3f);

  // An unknown monster name must fail the build, and the error must give the path of the bad
  // setting so that whoever edits the island file can find it.
  EXPECT_FALSE(Build(R"({"points": [{"at": [1, 2], "monster": "dragon"}]})", error));
  EXPECT_NE(error.find("points[0].monster"), std::string::npos) << error;
  // A position needs two numbers, so a single one is refused in the same way.
  EXPECT_FALSE(Build(R"({"points": [{"at": [1]}]})", error));
  EXPECT_NE(error.find("points[0].at"), std::string::npos) << error;
}

TEST_F(MonsterPlacesTest, EachMonsterIsATargetThatDropsEssenceAndMovesThroughEveryClip) {
  for (MonsterKind kind : {MonsterKind::LavaSlime, MonsterKind::RockCrab}) {
    // The prefab is a callable that creates the monster, here without a parent.
    engine::Object& o = MonsterPrefab(engine.Service<ModelLibrary>(), kind)(nullptr);
    auto* monster = o.Get<tollmere::Monster>();
    ASSERT_NE(monster, nullptr);
    // The scanner's layers are a bit mask, so the object's layer number is shifted into a bit
    // before the test.
    EXPECT_TRUE(tollmere::AttackTargets::Layers() & (1u << o.Layer())) << "the axe swings at it";
    EXPECT_EQ(monster->collectableId, tollmere::Goods::ESSENCE);
    EXPECT_EQ(monster->MonsterId(), MonsterIdOf(kind));
    EXPECT_TRUE(monster->monsterAnimator);
    EXPECT_NE(o.GetInChildren<tollmere::MonsterHPGauge>(true), nullptr);
    // Every state's clip moves the figure away from its rest at some moment.
    auto moves = MonsterMoves(kind);
    ASSERT_EQ(moves->layers.size(), 1u);
    std::set<std::string> states;
    for (const engine::State& state : moves->layers[0].states) {
      states.insert(state.name);
      bool moved = false;
      // Samples up to eight evenly spaced moments from the start of the clip and stops at the
      // first that differs from rest. Sampling only time zero would not do, as a clip may begin at
      // rest.
      for (float t = 0; t < state.clip->Length() && !moved; t += state.clip->Length() / 8) {
        engine::Pose pose{};
        state.clip->Sample(t, pose);
        for (const engine::JointPose& j : pose)
          moved = moved || j.offset != glm::vec3(0) || j.scale != glm::vec3(1) || j.rotation != glm::quat(1, 0, 0, 0);
      }
      EXPECT_TRUE(moved) << state.name;
    }
    // Comparing the whole set catches a missing state as well as an unexpected extra one.
    EXPECT_EQ(states, (std::set<std::string>{"Idle", "Walk", "Attack", "Hit", "Die"}));
  }
}

TEST_F(MonsterPlacesTest, Island6HasItsZoneOnVolcanoLand) {
  auto r = ReadIslandLayout(fmt::format("{}/Scenes/World006.json", TOLLMERE_ASSETS));
  ASSERT_TRUE(r.layout) << r.error;
  int zones = 0;
  // Adds one for each place of that kind, since a true comparison counts as 1.
  for (const Place& place : r.layout->places) zones += place.kind == "monster_zone";
  EXPECT_EQ(zones, 1);
  auto five = ReadIslandLayout(fmt::format("{}/Scenes/World005.json", TOLLMERE_ASSETS));
  ASSERT_TRUE(five.layout);
  EXPECT_NE(r.layout->land.coast, five.layout->land.coast) << "a coast of its own";
}

}  // namespace
}  // namespace content

namespace content {
namespace {

TEST(MonsterEffectsTest, EachFightSoundIsHeardAndEachEffectIsRegisteredUnderItsId) {
  // Each sound is rendered to samples and judged by its loudest one, so a recipe that yields
  // silence fails even though it has layers.
  for (int id : {MonsterSfx::HIT, MonsterSfx::STRIKE, MonsterSfx::FALL, MonsterSfx::ERUPTION}) {
    engine::SoundBuffer sound = engine::Render(MonsterSoundRecipe(id));
    float loudest = 0;
    for (float v : sound.samples) loudest = std::max(loudest, std::abs(v));
    EXPECT_GT(loudest, .05f) << id;
    // Twice the sample rate is the number of samples in two seconds.
    EXPECT_LT(sound.samples.size(), size_t(engine::SYNTH_SAMPLE_RATE * 2)) << id << " is a short sound";
  }
  // An id that belongs to no monster sound yields a recipe with no layers.
  EXPECT_TRUE(MonsterSoundRecipe(0).layers.empty());
  engine::Engine engine;
  engine.scenes.CreateEmpty("World006");
  auto& resources = engine.Service<engine::Resources>();
  RegisterMonsterEffects(resources);
  std::set<int> ids;
  // Loads every template in the effects folder and creates it, because the id sits on the
  // component and can be read only from an instance. Templates without that component are passed
  // over.
  for (auto& t : resources.LoadAll<engine::Template>(tollmere::FX_FOLDER)) {
    engine::Object& o = (*t)(nullptr);
    if (auto* fx = o.Get<tollmere::FXObject>()) ids.insert(fx->id);
  }
  // Set equality requires all three ids to be there and no others.
  EXPECT_EQ(ids, (std::set<int>{MonsterFx::EMBERS, MonsterFx::LAVA_BURST, MonsterFx::ERUPTION}));
}

}  // namespace
}  // namespace content
