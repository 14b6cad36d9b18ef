/*
 * Tests the effect, sound and music managers through the events that drive them. A PlayFX
 * broadcast takes an effect from its pool and may bring on its sound, PlaySFX takes a source from
 * another pool, and PlayBGM starts a track on the one music source. Pool counts and the music
 * source's own record stand in for hearing; only the test of music muted from the start renders
 * samples. Time moves in whole frames through Run.
 */
#include "game/foundation/audio_fx/sound_managers.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"

namespace tollmere {
namespace {

constexpr float FRAME = 1 / 16.f;
// Effects, sounds and tracks are registered under separate paths. 0 is a real track id, which is
// why the request for a missing track uses -1.
constexpr int PUFF = 4, SILENT_PUFF = 5, BEEP = 7, ISLAND = 0, CALM = 1;

engine::SoundClip Tone(float seconds) {
  auto b = std::make_shared<engine::SoundBuffer>();
  // A constant level rather than a wave, so that a peak near zero in the mixer's output means
  // muting and not a quiet moment of the clip.
  b->samples.assign(size_t(seconds * b->sampleRate), 0.5f);
  return b;
}

engine::Template Effect(int id, std::vector<int> sfx) {
  return [id, sfx](engine::Object* parent) -> engine::Object& {
    engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = s.Create("Fx", parent);
    auto& fx = o.Add<FXObject>();
    fx.id = id;
    fx.sfxIds = sfx;
    fx.recycleTime = 1;
    return o;
  };
}

class SoundManagersTest : public ::testing::Test {
 protected:
  SoundManagersTest() {
    // The assets are in place before the managers initialize, and the managers are declared after
    // engine, so they are destroyed before it.
    auto& assets = engine.Service<engine::Resources>();
    assets.AddTemplate("FXPrefabs/Puff", Effect(PUFF, {BEEP}));
    assets.AddTemplate("FXPrefabs/SilentPuff", Effect(SILENT_PUFF, {}));
    assets.Add("SFXObjects/Beep", std::make_shared<SFXObject>(SFXObject{.id = BEEP, .clip = Tone(0.5f)}));
    assets.Add("BGMObjects/Island", std::make_shared<SFXObject>(SFXObject{.id = ISLAND, .clip = Tone(2)}));
    assets.Add("BGMObjects/Calm", std::make_shared<SFXObject>(SFXObject{.id = CALM, .clip = Tone(2)}));
    fx.Initialize();
    sfx.Initialize();
    bgm.Initialize();
  }
  void Run(float seconds) {
    // Rounds to the nearest frame: 1.2 s becomes 19 frames, or 1.1875 s, and 1.6 s becomes 26, or
    // 1.625 s.
    for (int i = 0; i < int(seconds / FRAME + 0.5f); i++) engine.Frame(FRAME);
  }
  int SoundsPlaying() {
    // Counts sources out of the pool, so a source still counts after its clip has ended until it
    // is given back.
    return static_cast<int>(ObjectPool::CountSpawned(*sfx.SourceTemplate()));
  }
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  FXManager fx;
  SFXManager sfx;
  BGMManager bgm;
};

TEST_F(SoundManagersTest, AnEffectPlaysWithItsSoundAndGoesBackToItsPool) {
  const engine::Template* puff = fx.TemplateOf(PUFF);
  ASSERT_NE(puff, nullptr);
  EventBroadcaster::Broadcast(Events::PlayFX(PUFF, glm::vec3(1, 2, 3)));
  EXPECT_EQ(ObjectPool::CountSpawned(*puff), 1);
  std::vector<engine::Object*> out;
  ObjectPool::GetSpawned(*puff, out, false);
  EXPECT_EQ(out[0]->Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(SoundsPlaying(), 1);
  Run(1.2f);
  EXPECT_EQ(ObjectPool::CountSpawned(*puff), 0);
  EXPECT_EQ(ObjectPool::CountPooled(*puff), 1);
}

TEST_F(SoundManagersTest, NoSoundWhenAskedForNoneOrWhenTheEffectHasNone) {
  EventBroadcaster::Broadcast(Events::PlayFX(PUFF, false, glm::vec3(0)));
  EventBroadcaster::Broadcast(Events::PlayFX(SILENT_PUFF, glm::vec3(0)));
  EventBroadcaster::Broadcast(Events::PlayFX(99, glm::vec3(0)));  // no such effect
  EXPECT_EQ(SoundsPlaying(), 0);
  EXPECT_EQ(ObjectPool::CountSpawned(*fx.TemplateOf(SILENT_PUFF)), 1);
}

TEST_F(SoundManagersTest, SoundsAreDroppedWhileMutedAndUnknownIdsPlayNothing) {
  EventBroadcaster::Broadcast(Events::PlaySFX(Events::NO_SOUND, glm::vec3(0)));
  EXPECT_EQ(SoundsPlaying(), 0);
  sfx.SetMuteState(true);
  EventBroadcaster::Broadcast(Events::PlaySFX(BEEP, glm::vec3(0)));
  EXPECT_EQ(SoundsPlaying(), 0);
  sfx.SetMuteState(false);
  EventBroadcaster::Broadcast(Events::PlaySFX(BEEP, glm::vec3(0)));
  EXPECT_EQ(SoundsPlaying(), 1);
  Run(1.6f);  // the clip and a second's grace
  EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(SoundManagersTest, TheTwentyFirstOverlappingSoundGetsANewSourceThatJoinsThePool) {
  // No frame runs in between, so the sources are all out together and the last request finds the
  // pool empty.
  for (int i = 0; i < SFXManager::SOURCE_POOL_SIZE + 1; i++)
    EventBroadcaster::Broadcast(Events::PlaySFX(BEEP, glm::vec3(0)));
  EXPECT_EQ(SoundsPlaying(), SFXManager::SOURCE_POOL_SIZE + 1);
  Run(2);
  // The 0.5 s clip and its second of grace are over within 2 s, and the extra source is kept with
  // the rest.
  EXPECT_EQ(ObjectPool::CountPooled(*sfx.SourceTemplate()), SFXManager::SOURCE_POOL_SIZE + 1);
}

TEST_F(SoundManagersTest, MusicRestartsOnEachRequestAndARequestWhileMutedIsTheTrackHeardAfter) {
  EventBroadcaster::Broadcast(Events::PlayBGM{ISLAND});
  EventBroadcaster::Broadcast(Events::PlayBGM{ISLAND});
  EXPECT_EQ(bgm.Source()->Starts(), 2);
  bgm.SetMuteState(true);
  EventBroadcaster::Broadcast(Events::PlayBGM{CALM});
  EventBroadcaster::Broadcast(Events::PlayBGM{-1});  // no such track: nothing changes
  bgm.SetMuteState(false);
  EXPECT_EQ(bgm.Source()->PlayingId(), CALM);
  EXPECT_FALSE(engine.Service<engine::Audio>().mixer->MusicMuted());
}

TEST_F(SoundManagersTest, MutedFromTheStartTheWorldMusicIsStillThereWhenSwitchedOn) {
  bgm.SetMuteState(true);
  // Made while muted and given nothing else to do, so creating it must be enough to request the
  // music.
  WorldBGMController world;
  engine::Mixer& mixer = *engine.Service<engine::Audio>().mixer;
  mixer.Attach();  // the test pulls the mixer as the device would
  std::vector<float> block(2 * 4800);
  mixer.Render(block.data(), 4800);  // the mute eases in over a few milliseconds
  // Overwrites the first block, so quiet is measured after the mute has eased in.
  mixer.Render(block.data(), 4800);
  float quiet = 0;
  for (float s : block) quiet = std::max(quiet, std::abs(s));
  bgm.SetMuteState(false);
  float heard = 0;
  for (int i = 0; i < 10; i++) {  // through the fade-in
    mixer.Render(block.data(), 4800);
    for (float s : block) heard = std::max(heard, std::abs(s));
  }
  mixer.Detach();
  EXPECT_LT(quiet, 1e-4f);
  EXPECT_GT(heard, 0.05f);
}

TEST_F(SoundManagersTest, TheMusicSourceOutlivesTheWorld) {
  // The music source must not belong to this scene, or it would go with it and the next world
  // would have no music.
  engine.scenes.Unload(world);
  Run(0.2f);
  engine.scenes.CreateEmpty("World002");
  ASSERT_NE(bgm.Source(), nullptr);
  EventBroadcaster::Broadcast(Events::PlayBGM{CALM});
  EXPECT_EQ(bgm.Source()->PlayingId(), CALM);
}

}  // namespace
}  // namespace tollmere
