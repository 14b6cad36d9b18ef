/*
 * Describes the sounds and particles of a monster fight and registers them by id.
 * MonsterSoundRecipe and MonsterEffect turn an id into plain settings. RegisterMonsterEffects
 * renders the sounds to clips straight away, but stores each effect as a function that builds its
 * object when called. Sounds and effects are numbered separately, so 51 is a hit among the sounds
 * and embers among the effects.
 */
#include "content/monsters/monster_effects.h"

#include <memory>
#include <string>

#include "engine/audio/synth.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/emitters.h"
#include "game/foundation/audio_fx/fx_object.h"

namespace content {

namespace {

using engine::Envelope;
using engine::SoundRecipe;
using engine::Wave;

// An envelope for something struck: with sustain at 0 it dies away over ring without holding a
// level. Release takes the same time, so a note let go during its decay still fades instead of
// clicking off.
constexpr Envelope Strike(float ring, float attack = .002f) { return {.attack = attack, .decay = ring, .sustain = 0, .release = ring}; }

}  // namespace

SoundRecipe MonsterSoundRecipe(int sfxId) {
  switch (sfxId) {
    case MonsterSfx::HIT:
      // A wet slap on hot rock: a low thud that drops, over a short fizz.
      return {.layers = {{.frequency = 220, .frequencyEnd = 90, .volume = .5f, .hold = .02f, .envelope = Strike(.12f)},
                         {.wave = Wave::Noise, .frequency = 0, .volume = .22f, .hold = .04f, .envelope = Strike(.1f),
                          .lowPass = 5000, .highPass = 1200, .seed = 151}}};
    // The click starts at .09, just after the grunt's hold of .08 has run out, so it is heard over
    // the fading grunt.
    case MonsterSfx::STRIKE:
      // A snap of claws or a lunge: a quick rising grunt with a click on top.
      return {.layers = {{.wave = Wave::Saw, .frequency = 140, .frequencyEnd = 260, .volume = .25f, .hold = .08f,
                          .envelope = Strike(.08f, .01f), .lowPass = 1800},
                         {.wave = Wave::Triangle, .frequency = 1800, .volume = .18f, .start = .09f, .hold = .004f,
                          .envelope = Strike(.03f, .001f)}}};
    // The groan holds for .3 and fades over .25, about as long as the hiss holds before its own
    // release of .3, so the hiss is left alone at the end.
    case MonsterSfx::FALL:
      // Lava cooling: a falling groan under a long hiss.
      return {.layers = {{.wave = Wave::Square, .frequency = 180, .frequencyEnd = 60, .volume = .16f, .hold = .3f,
                          .envelope = Strike(.25f, .02f), .lowPass = 900, .duty = .3f},
                         {.wave = Wave::Noise, .frequency = 0, .volume = .26f, .volumeEnd = 0, .hold = .55f,
                          .envelope = {.attack = .05f, .decay = .1f, .sustain = .8f, .release = .3f}, .lowPass = 7000,
                          .highPass = 2500, .seed = 157}}};
    // Both knocks, at .3 and .55, start within the rumble's hold of .6; the second is lower and
    // quieter than the first.
    case MonsterSfx::ERUPTION:
      // The ground breaking open: a deep rumble swelling and fading, stones knocking through it.
      return {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = .45f, .hold = .6f,
                          .envelope = {.attack = .15f, .decay = .1f, .sustain = .8f, .release = .5f}, .lowPass = 320,
                          .seed = 163},
                         {.frequency = 70, .frequencyEnd = 45, .volume = .3f, .hold = .7f,
                          .envelope = {.attack = .1f, .decay = .2f, .sustain = .6f, .release = .4f}},
                         {.wave = Wave::Triangle, .frequency = 900, .volume = .12f, .start = .3f, .hold = .003f,
                          .envelope = Strike(.04f, .001f)},
                         {.wave = Wave::Triangle, .frequency = 700, .volume = .1f, .start = .55f, .hold = .003f,
                          .envelope = Strike(.04f, .001f)}}};
    default:
      return {};
  }
}

engine::ParticleSettings MonsterEffect(int fxId) {
  // The starting point for embers, and also what an unknown id gets. The other two cases replace
  // the whole of s, so in them that assignment must come before the single settings, or it would
  // wipe them out.
  engine::ParticleSettings s = engine::Emitters::Sparkles();
  switch (fxId) {
    case MonsterFx::EMBERS:
      // Each burst fits under its effect's maximum, 12 of 16 here, 22 of 30 and 30 of 40 below,
      // and each end colour has an alpha of 0, so the particles fade out rather than vanish.
      s.bursts = {{0, 12}};
      s.startColour = {1, .75f, .2f, 1};
      s.endColour = {1, .25f, .05f, 0};
      s.gravity = {0, -5, 0};
      s.maxParticles = 16;
      break;
    case MonsterFx::LAVA_BURST:
      s = engine::Emitters::Splash();
      s.bursts = {{0, 22}};
      s.startColour = {1, .5f, .1f, 1};
      s.endColour = {.5f, .1f, .05f, 0};
      s.maxParticles = 30;
      break;
    case MonsterFx::ERUPTION:
      s = engine::Emitters::Smoke();
      s.bursts = {{0, 30}};
      s.shape = engine::ParticleShape::Circle;
      s.radius = 3;
      s.startColour = {1, .45f, .15f, 1};
      s.endColour = {.25f, .2f, .22f, 0};
      s.maxParticles = 40;
      break;
    default:
      break;
  }
  // Set after the switch because two of the cases replace s. The effect plays once each time it is
  // enabled, which lets a pooled object be used again.
  s.looping = false;
  s.playOnEnable = true;
  return s;
}

void RegisterMonsterEffects(engine::Resources& resources) {
  const std::pair<int, const char*> sounds[] = {
      {MonsterSfx::HIT, "monster_hit"}, {MonsterSfx::STRIKE, "monster_strike"}, {MonsterSfx::FALL, "monster_fall"},
      {MonsterSfx::ERUPTION, "monster_eruption"}};
  // The resource name joins folder, name and id, and ends in monster_hit_51 for the first. The
  // clip is rendered here, so the cost falls at registration and not at the first blow.
  for (auto [id, name] : sounds)
    resources.Add(std::string(tollmere::SFX_FOLDER) + "/" + name + "_" + std::to_string(id),
                  std::make_shared<tollmere::SFXObject>(
                      tollmere::SFXObject{.id = id, .clip = engine::RenderClip(MonsterSoundRecipe(id))}));
  // An sfxId of -1 means the effect brings no sound. Embers use it because the monster is given
  // its hit sound separately.
  struct Effect {
    int id;
    const char* name;
    int sfxId;
  };
  for (Effect e : {Effect{MonsterFx::EMBERS, "MonsterEmbers", -1}, Effect{MonsterFx::LAVA_BURST, "MonsterLavaBurst", MonsterSfx::FALL},
                   Effect{MonsterFx::ERUPTION, "MonsterEruption", MonsterSfx::ERUPTION}}) {
    engine::ParticleSettings particles = MonsterEffect(e.id);
    // A particle born at the very end of the duration can still live for the longest lifetime, so
    // the object is not recycled before both have passed: 1 second and .5 would give 1.5.
    float recycle = particles.duration + particles.lifetime.hi;
    resources.AddTemplate(std::string(tollmere::FX_FOLDER) + "/" + e.name,
                          [e, particles, recycle](engine::Object* parent) -> engine::Object& {
                            // Without a parent the object goes into the active scene, so there
                            // must be one at that moment.
                            engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
                            engine::Object& o = scene.Create(e.name, parent);
                            auto& fx = o.Add<tollmere::FXObject>();
                            fx.id = e.id;
                            fx.initialPoolSize = 2;
                            if (e.sfxId >= 0) fx.sfxIds = {e.sfxId};
                            fx.recycleTime = recycle;
                            o.Add<engine::ParticleSystem>(particles);
                            return o;
                          });
  }
}

}  // namespace content
