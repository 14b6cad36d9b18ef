/*
 * Runs the registered effects and sounds through a live engine, the way the rules would call on
 * them. The fixture registers the effects and starts the FX manager; its test then plays them by
 * broadcast event and asks the object pool what is out. The sounds test needs no fixture: it loads
 * both sound folders, gathers the ids it finds and looks up the needed ones.
 */
#include "content/effects/effects.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "game/foundation/audio_fx/sound_managers.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"

namespace content {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    RegisterEffects(engine.Service<engine::Resources>());
    fx.Initialize();
  }
  // Declared first because world refers into it; members are destroyed in reverse order, so fx
  // goes before the engine.
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  tollmere::FXManager fx;
};

TEST_F(EffectsTest, EveryEffectTheRulesNameShowsParticlesAndGoesBack) {
  for (int id : {Fx::HEARTS, Fx::SPARKLES, Fx::LEAVES, Fx::SMOKE, Fx::SPLASH, Fx::COINS, Fx::REVEAL, Fx::LEVEL_UP}) {
    const engine::Template* effect = fx.TemplateOf(id);
    ASSERT_NE(effect, nullptr) << id;
    tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlayFX(id, false, glm::vec3(0, 1, 0)));
    engine.Frame(1 / 30.f);
    std::vector<engine::Object*> out;
    tollmere::ObjectPool::GetSpawned(*effect, out, false);
    // Exactly one, so a single event may not spawn twice, and out[0] below is there to read.
    ASSERT_EQ(out.size(), 1u) << id;
    auto* particles = out[0]->Get<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr) << id;
    EXPECT_GT(particles->Count(), 0u) << id;
    // 150 frames of 1/30 s are 5 seconds, by which time the effect must be back in the pool.
    for (int i = 0; i < 150; i++) engine.Frame(1 / 30.f);
    EXPECT_EQ(tollmere::ObjectPool::CountSpawned(*effect), 0) << id;
  }
}

TEST(SoundsTest, TheIdsTheRulesNameHaveSoundsAndTheWorldAndInvasionHaveMusic) {
  engine::Engine engine;
  auto& assets = engine.Service<engine::Resources>();
  RegisterSounds(assets);
  // Comes before the loading, as the loops below demand clips that already hold samples.
  FillSounds();
  std::set<int> sounds, music;
  for (auto& s : assets.LoadAll<tollmere::SFXObject>(tollmere::SFX_FOLDER)) {
    EXPECT_TRUE(s->clip && !s->clip->samples.empty()) << s->id;
    sounds.insert(s->id);
  }
  for (auto& m : assets.LoadAll<tollmere::SFXObject>(tollmere::BGM_FOLDER)) {
    EXPECT_TRUE(m->clip && !m->clip->samples.empty()) << m->id;
    music.insert(m->id);
  }
  for (int id : {Sfx::LEVEL_UP, Sfx::APPEAR, Sfx::EVOLVE, Sfx::CONFETTI, Sfx::HATCHING, Sfx::INVASION, Sfx::BUTTON,
                 Sfx::SUPPLY_DRAGON})
    EXPECT_TRUE(sounds.contains(id)) << id;
  EXPECT_TRUE(music.contains(Bgm::WORLD));
  EXPECT_TRUE(music.contains(Bgm::INVASION));
  EXPECT_NE(assets.LoadTemplate(tollmere::SFX_SOURCE_PATH), nullptr);
}

}  // namespace
}  // namespace content
