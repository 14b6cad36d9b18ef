#include "content/alpha/alpha_egg.h"

#include <fmt/format.h>

#include "content/alpha/alpha_look.h"
#include "content/clips/clips.h"
#include "content/effects/effects.h"
#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/render/emitters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/timeline/director.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/alpha/egg_evolution_sequence_overrider.h"
#include "game/alpha/evolution_complete_timeline_listener.h"
#include "game/eggs/egg_renderer.h"

namespace content {
namespace {

constexpr float EGG_SCALE = 4.2f;           // the kit's egg is about .8 tall: a dragon's egg stands over the player
constexpr float EGG_DETAIL = 1.1f;
constexpr glm::vec2 BUBBLE_AT{-3, 2.6f};  // the egg faces the camera: -x is the screen's right
constexpr float CRACK_AT[] = {.7f, 1.3f};   // of the 2 s hatch clip: the shell gives, then gives more
constexpr const char* CRACK = "crack";
constexpr float SETTLE_SECONDS = clips::HOP_SECONDS;
// The hatched dragon's closing: a hop, then the roar, and the signal near the roar's end.
constexpr float HOP_HEIGHT = .7f, HOP_TIME = .45f, ROAR_AT = .4f;
constexpr float SIGNAL_AT = ROAR_AT + clips::ROAR_SECONDS * .92f;
constexpr const char* DRAGON = "Dragon";

ModelLibrary& Models() { return engine::Engine::Current().Service<ModelLibrary>(); }

engine::Paint ShellPaint(const Species& s) { return {s.skin, s.belly, .6f}; }
engine::Paint SpotPaint(const Species& s) { return {s.accent, s.accentTip, engine::Paint::UNLIT}; }

ModelLibrary::Shared EggShell(DragonKind kind, bool cracked) {
  return Models().Cached(fmt::format("alpha-egg/{}/{}", int(kind), cracked ? "cracked" : "whole"), [kind, cracked] {
    const Species& s = SpeciesOf(kind);
    engine::Kit k(EGG_DETAIL);
    AddEgg(k, ShellPaint(s), SpotPaint(s));
    if (cracked) AddEggCracks(k);
    return k.Done();
  });
}

// Rocking at rest, jiggling as a good lands, hatching on "startHatching", and a little hop as it is first shown
// (its closing sequence, which the game waits for like a roar).
std::shared_ptr<const engine::AnimatorController> EggMoves() {
  static const auto moves = [] {
    using tollmere::AlphaDragon;
    using tollmere::EvolutionCompleteAnimationListener;
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {tollmere::EggRenderer::START_HATCHING, AlphaDragon::EAT, AlphaDragon::CLEAR,
                                AlphaDragon::IDLE, EvolutionCompleteAnimationListener::TRIGGER})
      c->parameters.push_back({.name = trigger, .type = engine::ParameterType::Trigger});
    auto hatching = engine::Clip::FromFunction(clips::EGG_HATCH_SECONDS, false, clips::EggHatching);
    for (float at : CRACK_AT) hatching->events.push_back({.time = at, .name = CRACK});
    auto settle = engine::Clip::FromFunction(SETTLE_SECONDS, false, clips::Hop);
    settle->events.push_back({.time = SETTLE_SECONDS * .92f, .name = EvolutionCompleteAnimationListener::ROARING_DONE});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Rest", .clip = engine::Clip::FromFunction(clips::EGG_REST_SECONDS, true, clips::EggRest)});
    base.states.push_back({.name = "Jiggle", .clip = engine::Clip::FromFunction(clips::SQUASH_SECONDS, false, clips::Squash)});
    base.states.push_back({.name = "Settle", .clip = settle});
    base.states.push_back({.name = "Hatching", .clip = hatching});
    // Hatching wins over everything and is never left: the egg is put away when it ends.
    base.transitions.push_back({.from = engine::ANY_STATE, .to = "Hatching",
                                .when = {{.parameter = tollmere::EggRenderer::START_HATCHING}}, .duration = .05f});
    base.transitions.push_back({.from = "Rest", .to = "Settle",
                                .when = {{.parameter = EvolutionCompleteAnimationListener::TRIGGER}}, .duration = .05f});
    base.transitions.push_back({.from = "Rest", .to = "Jiggle", .when = {{.parameter = AlphaDragon::EAT}}, .duration = .05f});
    base.transitions.push_back({.from = "Jiggle", .to = "Jiggle", .when = {{.parameter = AlphaDragon::EAT}},
                                .duration = .05f, .toSelf = true});
    base.transitions.push_back({.from = "Jiggle", .to = "Rest", .exitTime = 1, .duration = .1f});
    base.transitions.push_back({.from = "Settle", .to = "Rest", .exitTime = 1, .duration = .1f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

std::shared_ptr<const engine::Timeline> HatchedClosing() {
  static const auto timeline = [] {
    auto t = std::make_shared<engine::Timeline>();
    t->transforms.push_back({.binding = DRAGON,
                             .position = {{0, glm::vec3(0), engine::Interpolation::Smooth},
                                          {HOP_TIME * .5f, {0, HOP_HEIGHT, 0}, engine::Interpolation::Smooth},
                                          {HOP_TIME, glm::vec3(0)}}});
    t->animators.push_back({.binding = DRAGON,
                            .keys = {{.time = ROAR_AT, .name = tollmere::EvolutionCompleteAnimationListener::TRIGGER}}});
    t->signals.push_back({.time = SIGNAL_AT, .name = tollmere::EvolutionCompleteTimelineListener::SEQUENCE_DONE});
    t->duration = ROAR_AT + clips::ROAR_SECONDS;
    return t;
  }();
  return timeline;
}

}  // namespace

engine::Object& AlphaEggModel(engine::Object& o, DragonKind kind, float dragonScale) {
  engine::Scene& scene = o.GetScene();
  o.SetLocalScale(EGG_SCALE);
  auto whole = EggShell(kind, false), cracked = EggShell(kind, true);
  glm::vec3 lo = whole->boundsMin, hi = whole->boundsMax, size = hi - lo;
  // The shell stands on the nest; it rocks and wobbles about its middle.
  engine::Object& shell = scene.Create("Shell", &o);
  shell.SetLocalPosition({0, -lo.y, 0});
  auto& look = shell.Add<engine::MeshRenderer>(whole);
  look.outlined = true;
  auto& animator = shell.Add<engine::Animator>();
  animator.SetController(EggMoves());
  animator.Bind(look.pose);
  engine::Ref<engine::MeshRenderer> lookRef = look;
  animator.OnEvent(CRACK, look, [lookRef, cracked](const engine::ClipEvent&) {
    if (auto* l = lookRef.Get()) l->model = cracked;
  });

  engine::Object& mouth = scene.Create("Mouth", &o);  // goods drop in at the top, where it will crack open
  mouth.SetLocalPosition({0, size.y * .85f, hi.z * .3f});
  engine::Object& bubble = scene.Create("Bubble Point", &o);
  // Beside the egg on the screen's right, in world units: on its left the bubble meets the side buttons and is
  // pushed away from the egg.
  bubble.SetLocalPosition(glm::vec3(BUBBLE_AT, 0) / EGG_SCALE);
  bubble.SetLocalScale(dragonScale / EGG_SCALE);  // the bubble hangs under it, in its scale
  engine::Object& middle = scene.Create("Hatch Point", &o);
  middle.SetLocalPosition({0, size.y * .5f, 0});

  engine::Object& sparks = scene.Create("Hatch Sparks", &o);
  auto& particle = sparks.Add<engine::ParticleSystem>(
      ChangeGlints(tollmere::EggRenderer::DEFAULT_HATCH_TIME, 50, size.x * .6f * EGG_SCALE));

  auto& egg = shell.Add<tollmere::EggRenderer>();
  egg.hatchTime = clips::EGG_HATCH_SECONDS;
  egg.animator = animator;
  egg.renderer = look;
  auto& hatch = o.Add<tollmere::EggEvolutionSequenceOverrider>();
  hatch.evolutionParticle = particle;
  hatch.eggRenderer = egg;
  hatch.fxId = Fx::REVEAL;
  hatch.sfxId = Sfx::HATCHING;
  hatch.hatchedSFXID = Sfx::APPEAR;
  hatch.fxPoint = middle;

  auto& renderer = o.Add<tollmere::AlphaDragonRenderer>();
  renderer.mouth = mouth;
  renderer.requirementBubblePosition = bubble;
  renderer.animator = animator;
  renderer.meshRenderer = look;
  renderer.evolutionParticle = particle;
  return o;
}

void AddHatchedClosing(engine::Object& o) {
  auto& director = o.Add<engine::Director>();
  director.SetTimeline(HatchedClosing());
  director.Bind(DRAGON, o);
  auto& closing = o.Add<tollmere::EvolutionCompleteTimelineListener>();
  closing.playableDirector = director;
}

}  // namespace content
