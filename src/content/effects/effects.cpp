/*
 * Registers the game's particle effects as templates, and its sounds and music as resources that
 * can be looked up before their audio exists. Build turns an effect's settings into a template
 * that plays once and tells the pool when to take it back. RegisterSounds asks the sound bank to
 * render ahead, registers objects without clips and queues a fill for each of them. FillSounds
 * must run after it, or those objects stay without audio.
 */
#include "content/effects/effects.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/block_birds/block_bird_look.h"
#include "content/sounds/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/emitters.h"
#include "game/foundation/audio_fx/fx_object.h"
#include "game/foundation/audio_fx/sound_managers.h"

namespace content {
namespace {

using engine::ParticleSettings;

engine::Object& Make(engine::Object* parent, const std::string& name) {
  // Without a parent the object goes into the active scene, so there has to be one by then.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  return scene.Create(name, parent);
}

// The registered sounds still waiting for their clips from the sound bank's worker.
struct UnfilledSounds {
  // A fill shares ownership of its sound object but refers to the bank, which therefore has to
  // live until the fills have run.
  std::vector<std::function<void()>> fills;
};

struct Effect {
  // The name ends the resource path. The sound ids are played along with the particles and may be
  // empty, as for the hearts; the pool size is 2 unless the table gives another.
  const char* name;
  int id;
  ParticleSettings particles;
  std::vector<int> sfxIds;
  int poolSize = 2;
};

// One-shot: plays when spawned, once, and goes back to the pool when its last particle has had its time.
engine::Template Build(Effect e) {
  // Overrides whatever the emitter preset says: a looping effect would be cut off when it is
  // recycled.
  e.particles.looping = false;
  e.particles.playOnEnable = true;
  // A particle born at the very end still gets its longest life: for the coins .5 + 1, so 1.5 s.
  float recycle = e.particles.duration + e.particles.lifetime.hi;
  // Captures copies, because the template is run long after the table in RegisterEffects has gone.
  return [e, recycle](engine::Object* parent) -> engine::Object& {
    engine::Object& o = Make(parent, e.name);
    auto& fx = o.Add<tollmere::FXObject>();
    fx.id = e.id;
    fx.initialPoolSize = e.poolSize;
    fx.sfxIds = e.sfxIds;
    fx.recycleTime = recycle;
    o.Add<engine::ParticleSystem>(e.particles);
    return o;
  };
}

// The rate is 0, so the burst of 12 is all there is. The end colour has alpha 0, which fades the
// coins out as they fall.
ParticleSettings Coins() {
  // Gold discs thrown up and falling back, spinning as they go.
  return {.duration = .5f, .rate = 0, .bursts = {{0, 12}}, .lifetime = {.7f, 1}, .speed = {2.5f, 4},
          .size = {.22f, .3f}, .endSize = .8f, .spin = {-360, 360}, .startColour = {1, .82f, .2f, 1},
          .endColour = {1, .7f, .1f, 0}, .gravity = {0, -9, 0}, .shape = engine::ParticleShape::Cone,
          .coneAngle = 30, .sprite = engine::ParticleSprite::Dot, .maxParticles = 24};
}

ParticleSettings Reveal() {
  // A wide ring of glints: a whole work place comes into being.
  ParticleSettings s = engine::Emitters::Sparkles();
  s.bursts = {{0, 40}};
  s.shape = engine::ParticleShape::Circle;
  s.radius = 2.5f;
  // Must stay above the burst of 40, so raise both together.
  s.maxParticles = 60;
  return s;
}

ParticleSettings LevelUp() {
  // Glints rising about the worker.
  ParticleSettings s = engine::Emitters::Sparkles();
  s.shape = engine::ParticleShape::Circle;
  s.radius = .8f;
  // Gravity points up here, which is what makes the glints rise.
  s.gravity = {0, 2, 0};
  s.startColour = {1, .9f, .4f, 1};
  return s;
}

ParticleSettings PlayerHit() {
  // Red and white stars knocked out of the character.
  ParticleSettings s = engine::Emitters::Sparkles();
  s.bursts = {{0, 14}};
  s.startColour = {1, .3f, .25f, 1};
  s.endColour = {1, .9f, .8f, 0};
  s.gravity = {0, -4, 0};
  s.maxParticles = 20;
  return s;
}

ParticleSettings GrillFire() {
  // A short lick of flame over the bars.
  ParticleSettings s = engine::Emitters::Fire();
  s.looping = false;
  // Also sets how soon the flame is recycled, as Build adds the longest lifetime to it.
  s.duration = .9f;
  return s;
}

ParticleSettings Frost() {
  // Pale blue glints settling on what freezes.
  ParticleSettings s = engine::Emitters::Sparkles();
  s.shape = engine::ParticleShape::Circle;
  s.radius = .6f;
  s.gravity = {0, -1.5f, 0};
  s.startColour = {.75f, .92f, 1, 1};
  s.endColour = {.4f, .7f, 1, 0};
  return s;
}

}  // namespace

void RegisterEffects(engine::Resources& resources) {
  const Effect effects[] = {
      {"Hearts", Fx::HEARTS, engine::Emitters::Hearts(), {}},
      {"Sparkles", Fx::SPARKLES, engine::Emitters::Sparkles(), {Sfx::CONFETTI}},
      {"Leaves", Fx::LEAVES, engine::Emitters::Leaves(), {Sfx::CHOP}, 4},
      {"Smoke", Fx::SMOKE, engine::Emitters::Smoke(), {Sfx::APPEAR}},
      {"Splash", Fx::SPLASH, engine::Emitters::Splash(), {Sfx::SPLASH}},
      {"Coins", Fx::COINS, Coins(), {Sfx::COIN}},
      {"Reveal", Fx::REVEAL, Reveal(), {}, 1},
      {"LevelUp", Fx::LEVEL_UP, LevelUp(), {}},
      {"PlayerHit", Fx::PLAYER_HIT, PlayerHit(), {Sfx::PIG_HIT}},
      {"GrillFire", Fx::GRILL_FIRE, GrillFire(), {Sfx::SIZZLE}, 3},
      {"Frost", Fx::FROST, Frost(), {Sfx::FREEZE}, 3},
  };
  for (const Effect& e : effects)
    resources.AddTemplate(std::string(tollmere::FX_FOLDER) + "/" + e.name, Build(e));
}

void RegisterSounds(engine::Resources& resources) {
  auto& bank = engine::Engine::Current().Service<SoundBank>();
  auto& unfilled = engine::Engine::Current().Service<UnfilledSounds>().fills;
  // Two ids may share one sound, as the whoosh and the roar do: 23 entries here use 21 sounds.
  const std::pair<int, Sound> sounds[] = {
      {Sfx::COLLECT, Sound::Collect},   {Sfx::PAY, Sound::Pay},          {Sfx::LEVEL_UP, Sound::LevelUp},
      {Sfx::APPEAR, Sound::Pop},        {Sfx::COIN, Sound::Coin},        {Sfx::CHOP, Sound::Chop},
      {Sfx::PIG_HIT, Sound::PigHit},    {Sfx::PIG_SQUEAL, Sound::PigSqueal}, {Sfx::SPLASH, Sound::Splash},
      {Sfx::REEL, Sound::Reel},         {Sfx::FOOTSTEP, Sound::Footstep}, {Sfx::ERROR, Sound::Error},
      {Sfx::UNLOCK, Sound::Unlock},     {Sfx::EVOLVE, Sound::Hatch},     {Sfx::CONFETTI, Sound::Sparkle},
      {Sfx::HATCHING, Sound::EggCrack}, {Sfx::WHOOSH, Sound::Whoosh},    {Sfx::INVASION, Sound::Roar},
      {Sfx::BUTTON, Sound::Tap},        {Sfx::SUPPLY_DRAGON, Sound::Whoosh}, {Sfx::ALPHA_ROAR, Sound::Roar},
      {Sfx::SIZZLE, Sound::Sizzle},     {Sfx::FREEZE, Sound::Freeze},
  };
  const std::pair<int, Music> music[] = {
      {Bgm::WORLD, Music::Island}, {Bgm::INVASION, Music::Invasion}, {Bgm::VICTORY, Music::Victory}};
  // Lists a shared sound once, so that it is not asked for twice.
  std::vector<Sound> ahead;
  for (auto [id, sound] : sounds)
    if (std::find(ahead.begin(), ahead.end(), sound) == ahead.end()) ahead.push_back(sound);
  std::vector<Music> songs;
  for (auto [id, track] : music) songs.push_back(track);
  // Asked for before anything is registered, so the rendering can go on while the rest is set up.
  // Both lists are moved away and must not be used afterwards.
  bank.RenderAhead(std::move(ahead), std::move(songs));
  for (auto [id, sound] : sounds) {
    auto sfx = std::make_shared<tollmere::SFXObject>(tollmere::SFXObject{.id = id});
    // The id in the path keeps ids that share a sound apart; with the name alone the two roars
    // would collide. The music paths below have no id, so a track can be listed there just once.
    resources.Add(std::string(tollmere::SFX_FOLDER) + "/" + std::string(Name(sound)) + "_" + std::to_string(id), sfx);
    // Holds the same object that was registered, so setting its clip later reaches whoever has
    // already looked it up.
    unfilled.push_back([sfx, sound, &bank] { sfx->clip = bank.Get(sound); });
  }
  // These bring their clips with them and are not queued.
  RegisterBlockBirdSounds(resources);
  for (auto [id, track] : music) {
    auto bgm = std::make_shared<tollmere::SFXObject>(tollmere::SFXObject{.id = id});
    resources.Add(std::string(tollmere::BGM_FOLDER) + "/" + std::string(Name(track)), bgm);
    unfilled.push_back([bgm, track, &bank] { bgm->clip = bank.Get(track); });
  }
  resources.AddTemplate(tollmere::SFX_SOURCE_PATH, tollmere::DefaultSoundSourceTemplate());
  resources.AddTemplate(tollmere::BGM_SOURCE_PATH, tollmere::DefaultMusicSourceTemplate());
}

void FillSounds() {
  auto& unfilled = engine::Engine::Current().Service<UnfilledSounds>().fills;
  for (auto& fill : unfilled) fill();
  // Lets go of the captured objects and makes a second call do nothing.
  unfilled.clear();
}

}  // namespace content
