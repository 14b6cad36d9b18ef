/*
 * Assembles worker dragons and the projectiles they shoot. AddWorkerDragon first registers the
 * projectile templates, then builds an inactive root with a model, faces, particles and the
 * components that the game's rules drive. The pose functions become clips through Tipped and are
 * joined into one animator controller that the workers share; parameters switch its states, and an
 * event in the fire clip calls back to launch the shot. The work place type picks both the mesh
 * and one of three behaviours: fire, water or shooting. WorkerHatchShow waits for the hatching and
 * plays the hop.
 */
#include "content/workers/worker_look.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

#include "content/clips/clips.h"
#include "content/alpha/alpha_moves.h"
#include "content/effects/effects.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/render/emitters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/workers/projectile.h"
#include "game/workers/shooter_dragon.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_buff_effect.h"
#include "game/workers/worker_dragon_emotion.h"
#include "game/workers/worker_dragon_renderer.h"

namespace content {

namespace clips {
namespace {
constexpr float PI = 3.14159265f;
}
// SPIT_FIRE is .225 s, the moment when Spit's pull peaks. Its .45 has to agree with the .45 inside
// Spit, or the shot leaves before or after the snap.
constexpr float SPIT_SECONDS = .5f, SPIT_FIRE = SPIT_SECONDS * .45f, BREATHE_SECONDS = .6f, SHIVER_SECONDS = .3f;

// The head draws back and snaps forward: the shot leaves at the snap.
void Spit(float t, engine::Pose& pose) {
  float f = std::clamp(t / SPIT_SECONDS, 0.f, 1.f);
  // Pull rises from 0 to 1 along a quarter sine and falls back to 0 along a quarter cosine. Both
  // halves give 1 at .45, so the wings, which follow pull alone, do not jump.
  float pull = f < .45f ? std::sin(f / .45f * PI / 2) : std::cos((f - .45f) / .55f * PI / 2);
  // Snap does jump at .45, from -1 to 1.4, and that is the strike: the head goes from -18 to -4
  // degrees and the root from -6 to 8.4 at once. Both fade to 0 by the end, which leaves the
  // dragon at rest.
  float snap = f < .45f ? -pull : pull * 1.4f;
  pose[engine::Head].rotation = engine::FromEuler({-18 * pull + 10 * std::max(0.f, snap), 0, 0});
  pose[engine::Root].rotation = engine::FromEuler({6 * snap, 0, 0});
  float y = 1 - .07f * std::sin(f * PI);
  // Width and depth make up for the lost height, so the volume stays the same: at the middle y is
  // .93 and the other two are about 1.037.
  pose[engine::Root].scale = {1 / std::sqrt(y), y, 1 / std::sqrt(y)};
  pose[engine::WingL].rotation = engine::FromEuler({0, 0, 18 * pull});
  // Read from the left wing, so it has to come after that wing is set.
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
}

// A long breath: the head low and forward, the body trembling with it.
void Breathe(float t, engine::Pose& pose) {
  // One full wave per clip, so the last pose meets the first when the clip loops.
  float w = std::sin(2 * PI * t / BREATHE_SECONDS);
  pose[engine::Head].rotation = engine::FromEuler({16 + 3 * w, 0, 0});
  pose[engine::Root].rotation = engine::FromEuler({8, 0, 1.5f * w});
  pose[engine::WingL].rotation = engine::FromEuler({0, 0, 25 + 8 * w});
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
}

// Crouched, shaking, wings drawn in.
void Shiver(float t, engine::Pose& pose) {
  // Two full shakes in .3 s. The factor has to stay a whole number, or the loop would show a jump
  // at its seam.
  float w = std::sin(2 * PI * t / SHIVER_SECONDS * 2);
  pose[engine::Root].rotation = engine::FromEuler({0, 4 * w, 3 * w});
  pose[engine::Root].scale = {1.05f, .9f, 1.05f};
  pose[engine::WingL].rotation = engine::FromEuler({0, 0, -20});
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
}
}  // namespace clips

namespace {

using tollmere::DragonWorkPlaceType;
using Shared = ModelLibrary::Shared;

constexpr const char* BORN = "born";
constexpr float WORKER_SIZE = .8f;
// Twenty and more small outlined workers can be in view: coarser than the play detail, which they do not show at
// their size.
constexpr float WORKER_DETAIL = .4f;
constexpr float HOP_HEIGHT = 1.4f, HOP_SECONDS = .7f;
constexpr glm::vec3 HOP_FROM{0, .5f, -.4f};  // out of the egg on its nest
constexpr float PROJECTILE_SPEED = 9;
constexpr int PROJECTILE_LEVELS = 3;
const char* const PROJECTILE_PATH = "WorkerDragon/Projectile";
const char* const BUFF_PROJECTILE_PATH = "WorkerDragon/BuffProjectile";
const char* const BUFF_GLOW_PATH = "WorkerDragon/BuffGlow";

std::shared_ptr<engine::Clip> Tipped(void (*fn)(float, engine::Pose&), float seconds, bool loop) {
  // The head is tipped after the pose is made, because Spit and Breathe assign the head's rotation
  // outright and would wipe out an earlier tip.
  return engine::Clip::FromFunction(seconds, loop, [fn](float t, engine::Pose& p) {
    fn(t, p);
    clips::TipHead(p, clips::HEAD_TIP);
  });
}

// Born: a hop out of the nest. Idle, a fire clip with its event, a breath for the grill and the pond, and the
// moods; the moods win over work since a pause cancels the work anyway.
std::shared_ptr<const engine::AnimatorController> WorkerMoves() {
  // Built on the first call and then shared. It is handed out as const, since a change to it would
  // reach the other workers too.
  static const auto moves = [] {
    using tollmere::ShooterDragon;
    using tollmere::WorkerDragonEmotionController;
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = BORN, .type = engine::ParameterType::Trigger});
    c->parameters.push_back({.name = ShooterDragon::FIRE_ONCE, .type = engine::ParameterType::Trigger});
    c->parameters.push_back({.name = tollmere::FireDragon::IS_FIRING, .type = engine::ParameterType::Bool});
    c->parameters.push_back({.name = WorkerDragonEmotionController::IS_HAPPY, .type = engine::ParameterType::Bool});
    c->parameters.push_back({.name = WorkerDragonEmotionController::IS_SCARED, .type = engine::ParameterType::Bool});
    auto spit = Tipped(clips::Spit, clips::SPIT_SECONDS, false);
    // The event carries the name that AddWorkerDragon listens for on the animator; with another
    // name the clip would play without a shot.
    spit->events.push_back({.time = clips::SPIT_FIRE, .name = tollmere::WorkerDragonAnimationCallback::FIRE_EVENT});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = Tipped(clips::Idle, clips::IDLE_SECONDS, true)});
    base.states.push_back({.name = "Hop", .clip = Tipped(clips::Hop, clips::HOP_SECONDS, false)});
    base.states.push_back({.name = "Fire", .clip = spit});
    base.states.push_back({.name = "Breathe", .clip = Tipped(clips::Breathe, clips::BREATHE_SECONDS, true)});
    base.states.push_back({.name = "Happy", .clip = Tipped(clips::Dance, DANCE_SECONDS, true)});
    base.states.push_back({.name = "Scared", .clip = Tipped(clips::Shiver, clips::SHIVER_SECONDS, true)});
    auto& t = base.transitions;
    t.push_back({.from = engine::ANY_STATE, .to = "Scared",
                 .when = {{.parameter = WorkerDragonEmotionController::IS_SCARED}}, .duration = .15f});
    t.push_back({.from = engine::ANY_STATE, .to = "Happy",
                 .when = {{.parameter = WorkerDragonEmotionController::IS_HAPPY}}, .duration = .2f});
    t.push_back({.from = "Scared", .to = "Idle",
                 .when = {{.parameter = WorkerDragonEmotionController::IS_SCARED, .test = engine::Test::IfNot}}});
    t.push_back({.from = "Happy", .to = "Idle",
                 .when = {{.parameter = WorkerDragonEmotionController::IS_HAPPY, .test = engine::Test::IfNot}}});
    t.push_back({.from = engine::ANY_STATE, .to = "Hop", .when = {{.parameter = BORN}}, .duration = .05f});
    // No condition here: the hop plays to its end and then settles into Idle.
    t.push_back({.from = "Hop", .to = "Idle", .exitTime = 1, .duration = .15f});
    t.push_back({.from = "Idle", .to = "Fire", .when = {{.parameter = ShooterDragon::FIRE_ONCE}}, .duration = .06f});
    // Fire is otherwise entered from Idle alone, so without this a shot ordered during the
    // half-second clip could not restart it.
    t.push_back({.from = "Fire", .to = "Fire", .when = {{.parameter = ShooterDragon::FIRE_ONCE}}, .duration = .05f,
                 .toSelf = true});
    t.push_back({.from = "Fire", .to = "Idle", .exitTime = 1, .duration = .12f});
    // A Bool, not a trigger: the breath loops for as long as it stays true and ends through the
    // transition below.
    t.push_back({.from = "Idle", .to = "Breathe", .when = {{.parameter = tollmere::FireDragon::IS_FIRING}}, .duration = .15f});
    t.push_back({.from = "Breathe", .to = "Idle",
                 .when = {{.parameter = tollmere::FireDragon::IS_FIRING, .test = engine::Test::IfNot}}, .duration = .2f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

// Has to agree with the switch at the end of AddWorkerDragon, which pairs Fisher with PondDragon,
// Cook with FireDragon and Farmer with ShooterDragon. A new type falls to Farmer and the shooter
// in both until it gets its own case.
WorkerLook LookOf(DragonWorkPlaceType type) {
  switch (type) {
    case DragonWorkPlaceType::Pond:
    case DragonWorkPlaceType::Freezer: return WorkerLook::Fisher;
    case DragonWorkPlaceType::Grill: return WorkerLook::Cook;
    default: return WorkerLook::Farmer;
  }
}

engine::Object& Make(engine::Object* parent, const std::string& name) {
  // Without a parent the object goes into the active scene, so one must exist by then: the pointer
  // is not checked.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  return scene.Create(name, parent);
}

// Fireballs that grow hotter with the attack-speed level; the buffed one is gold and glows.
engine::Template ProjectileTemplate(Shared ball, float size, int tint, bool glow) {
  // Captured by value, because the template runs long after this function has returned. The copies
  // made from it share one ball mesh.
  return [ball, size, tint, glow](engine::Object* parent) -> engine::Object& {
    engine::Object& o = Make(parent, "Projectile");
    auto& look = o.Add<engine::MeshRenderer>(ball);
    // Unpacks 0xRRGGBB into parts from 0 to 1: 0xFF8060 becomes 1, .502, .376.
    look.material.tint = glm::vec4(((tint >> 16) & 255) / 255.f, ((tint >> 8) & 255) / 255.f, (tint & 255) / 255.f, 1);
    if (glow) look.material.emission = {.5f, .4f, .1f};
    o.SetLocalScale(size);
    auto& projectile = o.Add<tollmere::Projectile>();
    projectile.speed = PROJECTILE_SPEED;
    engine::Object& sparks = Make(&o, "Sparks");
    engine::ParticleSettings s = engine::Emitters::Fire();
    s.rate = glow ? 40 : 25;
    s.size = {.12f, .2f};
    s.lifetime = {.15f, .3f};
    s.speed = {.1f, .3f};
    s.gravity = {0, .5f, 0};
    s.shape = engine::ParticleShape::Sphere;
    s.radius = .05f;
    if (glow) s.startColour = {1, .95f, .5f, 1};
    sparks.Add<engine::ParticleSystem>(s);
    return o;
  };
}

engine::Template BuffGlowTemplate() {
  return [](engine::Object* parent) -> engine::Object& {
    engine::Object& o = Make(parent, "Buff Glow");
    engine::ParticleSettings s = engine::Emitters::Sparkles();
    // The preset is turned from bursts into a steady 12 particles a second. It starts as soon as
    // it is enabled, unlike the emitters from AddParticles, which wait to be played.
    s.looping = true;
    s.playOnEnable = true;
    s.bursts.clear();
    s.rate = 12;
    s.shape = engine::ParticleShape::Circle;
    s.radius = .6f;
    s.gravity = {0, 1.5f, 0};
    s.startColour = {1, .9f, .3f, 1};
    // Local space carries the particles along with the object they hang on.
    s.space = engine::ParticleSpace::Local;
    o.Add<engine::ParticleSystem>(s);
    return o;
  };
}

// The pointers are borrowed from Resources and must not be deleted here. Levels are in order from
// 0, and an empty list means that nothing has been registered yet.
struct ProjectileTemplates {
  std::vector<const engine::Template*> levels;
  const engine::Template* buff = nullptr;
  const engine::Template* glow = nullptr;
};

// Kept as a service of the current engine rather than in a static, so the pointers sit beside the
// Resources they came from.
ProjectileTemplates& Templates() { return engine::Engine::Current().Service<ProjectileTemplates>(); }

// Particles hung on the dragon, started and stopped by its rules.
engine::ParticleSystem& AddParticles(engine::Scene& scene, engine::Object& parent, const char* name, glm::vec3 at,
                                     glm::vec3 turn, engine::ParticleSettings s) {
  engine::Object& o = scene.Create(name, &parent);
  o.SetLocalPosition(at);
  o.SetLocalEuler(turn);
  // Overrides whatever the caller's settings say, so nothing sprays when the worker's root is
  // switched on.
  s.playOnEnable = false;
  auto& p = o.Add<engine::ParticleSystem>(s);
  return p;
}

engine::ParticleSettings Breath(bool water, bool buffed) {
  engine::ParticleSettings s = water ? engine::Emitters::Splash() : engine::Emitters::Fire();
  s.looping = true;
  // The presets' bursts go, so the breath is an even stream for as long as it plays.
  s.bursts.clear();
  // Big and quick enough to read from the play camera's height.
  s.rate = buffed ? 60 : 40;
  // Speed times lifetime gives a reach of about 1.2 to 2.5 units before gravity, which spans the
  // grill's target at 1.6.
  s.speed = {3, 4.2f};
  s.lifetime = {.4f, .6f};
  s.size = {.45f, .7f};
  s.coneAngle = 14;
  s.radius = .08f;
  s.gravity = water ? glm::vec3(0, -4, 0) : glm::vec3(0, .5f, 0);
  if (water) {
    s.sprite = engine::ParticleSprite::Drop;
    // Replaces the size set above: drops are smaller than flames.
    s.size = {.3f, .42f};
    s.startColour = buffed ? glm::vec4(.6f, 1, .9f, 1) : glm::vec4(.45f, .8f, 1, 1);
    s.endColour = {.8f, .95f, 1, 0};
  } else if (buffed) {
    // Plain fire gets no colours here and keeps those of the preset.
    s.startColour = {1, 1, .6f, 1};
    s.endColour = {1, .6f, .1f, 0};
  }
  // Room to spare: 60 a second living up to .6 s makes about 36 at a time.
  s.maxParticles = 80;
  return s;
}

// Brows drawn up and a sweat drop for the scared face; closed lids for sleep.
Shared ScaredFace(ModelLibrary& models) {
  // The key stands for the mesh in the library, so a differently shaped face needs a key of its
  // own.
  return models.Cached("worker:face-scared", [] {
    engine::Kit k(PLAY_DETAIL);
    k.Both([&] { k.At({.13f, .12f, 0}, {0, 0, -25}, 1, [&] { k.Box({}, {.08f, .018f, .02f}, .015f, 0x3A2418); }); });
    // Outside Both, so the drop hangs on one side while the brows are mirrored.
    k.Ball({.3f, .2f, -.05f}, {.05f, .08f, .05f}, {0x58B8FF, 0xC8ECFF, .8f});
    return k.Done(0);
  });
}

Shared SleepingFace(ModelLibrary& models) {
  return models.Cached("worker:face-sleeping", [] {
    engine::Kit k(PLAY_DETAIL);
    k.Both([&] { k.Box({.12f, 0, 0}, {.07f, .015f, .02f}, .015f, 0x3A2418); });
    return k.Done(0);
  });
}

// The hop out of the egg when it hatches: up out of the nest and down onto the slot, with a cheer.
class WorkerHatchShow : public engine::Component {
 public:
  // Refs rather than plain pointers: Hop checks each before use, so a model that is gone skips the
  // show and a missing animator skips just the clip.
  engine::Ref<engine::Object> model;
  engine::Ref<engine::Animator> animator;

  void Awake() override {
    // Looked up on the same object, so AddWorkerDragon has to add the WorkerDragon before this
    // component. Without one there is no subscription and no hop.
    auto* worker = GetObject().Get<tollmere::WorkerDragon>();
    if (!worker) return;
    worker->OnHatched().Subscribe(*this, [this] { Hop(); });
  }

 private:
  void Hop() {
    engine::Object* m = model.Get();
    if (!m) return;
    if (auto* a = animator.Get()) a->SetTrigger(BORN);
    // Read before the model is moved, since the path has to end here. From a home at the origin
    // the points are {0, .5, -.4}, {0, 1.65, -.2} and {0, 0, 0}.
    glm::vec3 home = m->LocalPosition();
    glm::vec3 from = home + HOP_FROM;
    m->SetLocalPosition(from);
    m->SetLocalScale(.4f);
    engine::Tween::Path(*m, {from, (from + home) * .5f + glm::vec3(0, HOP_HEIGHT, 0), home}, HOP_SECONDS,
                        engine::Space::Local);
    // Grows from .4 to 1 with a slight overshoot. The worker's own size sits on the body below the
    // model, so ending at 1 does not undo it.
    engine::Tween::Scale(*m, 1.f, HOP_SECONDS).Ease(engine::Ease::OutBack).OnComplete(*this, [this] {
      // The root's place, not the model's, and read at landing rather than when the hop began.
      glm::vec3 at = GetObject().Position();
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlayFX(Fx::HEARTS, at + glm::vec3(0, 1.4f, 0)));
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::APPEAR, at));
    });
  }
};

}  // namespace

void RegisterWorkerProjectiles() {
  auto& kept = Templates();
  // AddWorkerDragon calls this for each worker; the templates are added once, and the pointers
  // already handed out stay as they are.
  if (!kept.levels.empty()) return;
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  Shared ball = models.Cached("worker:projectile", [] {
    engine::Kit k(PLAY_DETAIL);
    k.Ball({}, .5f, {0xFF7A1A, 0xFFE070, .6f});
    return k.Done(0);
  });
  // One tint per level, so a higher PROJECTILE_LEVELS needs more entries here: missing ones would
  // be 0, which is black.
  const int tints[PROJECTILE_LEVELS] = {0xFFB080, 0xFF8060, 0xFF5050};
  for (int level = 0; level < PROJECTILE_LEVELS; level++) {
    std::string path = fmt::format("{}{}", PROJECTILE_PATH, level);
    // Levels 0, 1 and 2 get the sizes .3, .37 and .44, just under the buffed ball's .45.
    resources.AddTemplate(path, ProjectileTemplate(ball, .3f + .07f * float(level), tints[level], false));
    kept.levels.push_back(resources.LoadTemplate(path));
  }
  resources.AddTemplate(BUFF_PROJECTILE_PATH, ProjectileTemplate(ball, .45f, 0xFFF0A0, true));
  kept.buff = resources.LoadTemplate(BUFF_PROJECTILE_PATH);
  resources.AddTemplate(BUFF_GLOW_PATH, BuffGlowTemplate());
  kept.glow = resources.LoadTemplate(BUFF_GLOW_PATH);
}

engine::Object& AddWorkerDragon(engine::Scene& scene, ModelLibrary& models, engine::Object& slot, DragonWorkPlaceType type) {
  RegisterWorkerProjectiles();
  const ProjectileTemplates& templates = Templates();
  // Three nested objects share the work: the root holds the rules and stays on the slot, Model is
  // what the hop moves and scales, and Body carries the mesh at the worker's size.
  engine::Object& root = scene.Create("Worker Dragon", &slot);
  root.SetActive(false);  // hidden until its egg hatches

  engine::Object& model = scene.Create("Model", &root);
  model.SetLocalScale(1.f);
  engine::Object& body = scene.Create("Body", &model);
  body.SetLocalScale(WORKER_SIZE);
  Shared mesh = models.Worker(LookOf(type), WORKER_DETAIL);
  auto [look, animator] = AddAnimatedLook(body, mesh, WorkerMoves());
  auto& callback = body.Add<tollmere::WorkerDragonAnimationCallback>();
  animator.OnEvent(tollmere::WorkerDragonAnimationCallback::FIRE_EVENT, callback,
                   [cb = engine::Ref<tollmere::WorkerDragonAnimationCallback>(callback)](const engine::ClipEvent&) {
                     if (cb) cb->FireProjectile();
                   });
  // Bounds in Model's space, where the faces, sweat and emoji hang: Body's scale is already
  // applied.
  glm::vec3 hi = mesh->boundsMax * WORKER_SIZE, lo = mesh->boundsMin * WORKER_SIZE;
  float headY = lo.y + (hi.y - lo.y) * .72f;
  engine::Object& mouth = scene.Create("Firing Point", &body);
  // The mouth hangs on Body, which scales it again, so the size is divided out. With mesh heights
  // from 0 to 1.5, the scaled top is 1.2, the mouth .744 in Model's space and .93 in Body's.
  mouth.SetLocalPosition({0, (lo.y + (hi.y - lo.y) * .62f) / WORKER_SIZE, hi.z / WORKER_SIZE});
  auto& renderer = root.Add<tollmere::WorkerDragonRenderer>();
  renderer.animator = animator;
  renderer.animationCallback = callback;
  renderer.firingPoint = mouth;

  // Added ahead of the behaviours below, which keep a reference to it, and of WorkerHatchShow,
  // which looks it up.
  auto& worker = root.Add<tollmere::WorkerDragon>();

  // Faces over the painted one: the normal face is the painting itself.
  engine::Object& faces = scene.Create("Faces", &model);
  faces.SetLocalPosition({0, headY + .05f, hi.z * .75f});
  engine::Object& normal = scene.Create("Normal Face", &faces);
  engine::Object& scared = scene.Create("Scared Face", &faces);
  scared.Add<engine::MeshRenderer>(ScaredFace(models));
  scared.SetActive(false);
  engine::Object& sleeping = scene.Create("Sleeping Face", &faces);
  sleeping.Add<engine::MeshRenderer>(SleepingFace(models));
  sleeping.SetActive(false);
  auto& face = root.Add<tollmere::WorkerDragonFaceController>();
  face.normalFace = normal;
  face.scaredFace = scared;
  face.sleepingFace = sleeping;

  // Sweat and one of three emoji over the head while scared.
  engine::ParticleSettings sweat = engine::Emitters::Splash();
  sweat.looping = true;
  sweat.bursts.clear();
  sweat.rate = 6;
  sweat.sprite = engine::ParticleSprite::Drop;
  sweat.size = {.1f, .14f};
  sweat.speed = {.6f, 1};
  sweat.startColour = {.55f, .85f, 1, 1};
  auto& sweatFx = AddParticles(scene, model, "Sweat", {0, hi.y, 0}, {}, sweat);
  engine::Object& emoji = scene.Create("Emoji", &model);
  emoji.SetLocalPosition({0, hi.y + .45f, 0});
  auto& emotion = root.Add<tollmere::WorkerDragonEmotionController>();
  emotion.sweatParticle = sweatFx;
  emotion.emojiParentTransform = emoji;
  emotion.animator = animator;
  emotion.faceController = face;
  // Sprite and colour are paired by index: a yellow spark, a blue drop, a grey puff. The loop's 3
  // has to match this list.
  const engine::ParticleSprite sprites[] = {engine::ParticleSprite::Spark, engine::ParticleSprite::Drop,
                                           engine::ParticleSprite::Puff};
  for (int i = 0; i < 3; i++) {
    engine::ParticleSettings e = engine::Emitters::Sparkles();
    e.looping = true;
    e.bursts.clear();
    e.rate = 4;
    e.sprite = sprites[i];
    e.space = engine::ParticleSpace::Local;
    e.size = {.3f, .35f};
    e.speed = {.1f, .2f};
    e.startColour = i == 0 ? glm::vec4(1, .85f, .2f, 1) : i == 1 ? glm::vec4(.4f, .7f, 1, 1) : glm::vec4(.8f, .8f, .85f, 1);
    emotion.emojiFxs.push_back(AddParticles(scene, emoji, "Emoji Fx", {}, {}, e));
  }

  auto& happy = root.Add<tollmere::WorkerDragonHappyOnClear>();
  happy.animatorTransform = model;
  root.Add<tollmere::WorkerDragonScaredByInvasion>();

  // The body of its kind.
  glm::vec3 mouthAt = mouth.LocalPosition();
  switch (type) {
    case DragonWorkPlaceType::Grill: {
      auto& fire = root.Add<tollmere::FireDragon>();
      fire.dragonAnimator = animator;
      fire.workerDragon = worker;
      fire.fireBreathParticle = AddParticles(scene, body, "Fire Breath", mouthAt, {80, 0, 0}, Breath(false, false));
      fire.buffBreathParticle = AddParticles(scene, body, "Buff Breath", mouthAt, {80, 0, 0}, Breath(false, true));
      engine::ParticleSettings onTarget = engine::Emitters::Fire();
      onTarget.playOnEnable = false;
      // Hung on the root, so the flame stays 1.6 ahead of the slot and takes no part in the hop or
      // in Body's scale. The fire point below shares that distance.
      fire.fireOnTargetParticle = AddParticles(scene, root, "Fire On Target", {0, 0, 1.6f}, {}, onTarget);
      engine::Object& point = scene.Create("Fire Point", &root);
      point.SetLocalPosition({0, .3f, 1.6f});
      fire.firePoints.push_back(point);
      fire.breathSFXId = Sfx::SIZZLE;
      break;
    }
    case DragonWorkPlaceType::Pond:
    case DragonWorkPlaceType::Freezer: {
      auto& pond = root.Add<tollmere::PondDragon>();
      pond.animator = animator;
      pond.workerDragon = worker;
      pond.waterBreathParticle = AddParticles(scene, body, "Water Breath", mouthAt, {80, 0, 0}, Breath(true, false));
      pond.buffBreathParticle = AddParticles(scene, body, "Buff Breath", mouthAt, {80, 0, 0}, Breath(true, true));
      pond.breathSFXId = Sfx::SPLASH;
      break;
    }
    default: {
      auto& shooter = root.Add<tollmere::ShooterDragon>();
      shooter.workerDragon = worker;
      shooter.renderer = renderer;
      // Filled by the registration at the top of this function, so the shooter does not get an
      // empty list.
      shooter.projectilePrefabs = templates.levels;
      shooter.buffProjectilePrefab = templates.buff;
      shooter.fireSFXId = Sfx::WHOOSH;
      break;
    }
  }

  auto& buff = root.Add<tollmere::WorkerDragonBuffEffect>();
  buff.workerDragonRenderer = model;
  buff.buffParticlePrefab = templates.glow;
  buff.particleParent = root;
  buff.dragonBodyRenderer = look;

  auto& show = root.Add<WorkerHatchShow>();
  show.model = model;
  show.animator = animator;
  return root;
}

}  // namespace content
