/*
 * Builds the templates from which pets, their eggs and their shots are spawned, along with their
 * clips, animator controllers and particle effects. RegisterPetTemplates is the way in: it takes
 * ids and paths from Pets, then adds the shot before the pet, because the pet's renderer keeps a
 * pointer to it. Meshes come from the ModelLibrary cache under the look's name, so copies share
 * one model. In play, PetMotionLook measures how the model travels and sets the flag that the
 * PetMoves controller switches on, while PetHeightLook holds the Lift object, which carries the
 * model, the worry drops and the rack.
 */
#include "content/pets/pet_templates.h"

#include <cmath>
#include <fmt/format.h>

#include "content/clips/clips.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "content/pets/pet_models.h"
#include "content/pets/pet_texts.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/mesh/place.h"
#include "engine/render/emitters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/egg_renderer.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/pet_database.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/pets/pet_contracts.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_dragon_renderer.h"
#include "game/workers/projectile.h"

namespace content {

namespace clips {
namespace {
using engine::PI;
// Hover and Fly time their waves by the length of their own clip, so the last pose of a loop
// matches the first.
constexpr float HOVER_SECONDS = .9f, FLY_SECONDS = .4f, TROT_SECONDS = .45f, POUNCE_SECONDS = .55f;
constexpr float POUNCE_SNAP = .45f;  // the share of the pounce before the snap, when the shot leaves

// Runs from 0 up to 1, down to -1 and back once per period: with a period of .4, t = .1 gives 1
// and t = .3 gives -1.
float Wave(float t, float period) { return std::sin(2 * PI * t / period); }

// One signed angle moves both wings. The left must be set first, since the right is mirrored from
// it.
void Beat(engine::Pose& pose, float degrees) {
  pose[engine::WingL].rotation = engine::FromEuler({0, 0, degrees});
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
}
}  // namespace

// Hanging in the air beside the player: slow beats, a bob that follows them, a lazy tail.
void Hover(float t, engine::Pose& pose) {
  float beat = Wave(t, HOVER_SECONDS);
  Beat(pose, 28 * beat);
  // Subtracting 1 radian makes the bob trail the wings by about a sixth of a beat, here .9 / 2π or
  // roughly .14 s.
  pose[engine::Root].offset.y = .09f * std::sin(2 * PI * t / HOVER_SECONDS - 1);
  pose[engine::Head].rotation = engine::FromEuler({3 * beat, 0, 0});
  pose[engine::Tail].rotation = engine::FromEuler({6 * beat, 10 * Wave(t, HOVER_SECONDS * 2), 0});
  pose[engine::LegL].rotation = pose[engine::LegR].rotation = engine::FromEuler({-12, 0, 0});
}

// Flying after the player: quick beats, leaning into the flight, legs tucked.
void Fly(float t, engine::Pose& pose) {
  float beat = Wave(t, FLY_SECONDS);
  Beat(pose, 40 * beat);
  pose[engine::Root].rotation = engine::FromEuler({14, 0, 0});
  pose[engine::Root].offset.y = .06f * std::sin(2 * PI * t / FLY_SECONDS - 1);
  // Takes back 10 of the body's 14 degrees of lean, so the face stays closer to level.
  pose[engine::Head].rotation = engine::FromEuler({-10, 0, 0});
  pose[engine::Tail].rotation = engine::FromEuler({-10 + 8 * beat, 0, 0});
  pose[engine::LegL].rotation = pose[engine::LegR].rotation = engine::FromEuler({-35, 0, 0});
}

// Trotting after the player: a hop on every step.
void Trot(float t, engine::Pose& pose) {
  // Run has to come first: the lines below overwrite the root's height and rotation, and the rest
  // of its pose is kept.
  Run(t, pose);
  // The absolute value turns one wave into two hops, one every .225 s, and the roll below changes
  // side with each of them.
  pose[engine::Root].offset.y = .12f * std::abs(Wave(t, TROT_SECONDS));
  pose[engine::Root].rotation = engine::FromEuler({6, 0, 3 * Wave(t, TROT_SECONDS)});
}

// The shot: the head draws back, the body gathers, then everything snaps forward.
void Pounce(float t, engine::Pose& pose) {
  // Clamped so that a time past the end holds the last pose, where pull is back to 0 and the body
  // is at rest.
  float f = std::clamp(t / POUNCE_SECONDS, 0.f, 1.f);
  // Climbs from 0 to 1 over the first 45% of the clip and falls back to 0 over the rest. Both
  // halves give 1 where they meet, so the wings, which follow pull alone, do not jump.
  float pull = f < POUNCE_SNAP ? std::sin(f / POUNCE_SNAP * PI / 2) : std::cos((f - POUNCE_SNAP) / (1 - POUNCE_SNAP) * PI / 2);
  // The sign flips where the halves meet, and that is the snap: the body goes from -8 to 8 * 1.4 =
  // 11.2 degrees at once, and the head from -20 to -20 + 12 * 1.4 = -3.2.
  float snap = f < POUNCE_SNAP ? -pull : pull * 1.4f;
  pose[engine::Head].rotation = engine::FromEuler({-20 * pull + 12 * std::max(0.f, snap), 0, 0});
  pose[engine::Root].rotation = engine::FromEuler({8 * snap, 0, 0});
  // Squashes the body to .9 of its height halfway through. Widening x and z by 1 / sqrt(y), about
  // 1.054 each, keeps its volume the same.
  float y = 1 - .1f * std::sin(f * PI);
  pose[engine::Root].scale = {1 / std::sqrt(y), y, 1 / std::sqrt(y)};
  Beat(pose, 30 * pull);
}

}  // namespace clips

namespace {

using Shared = ModelLibrary::Shared;

constexpr float PET_SIZE = .7f;  // beside a worker (.8) and the player: small, but its face still reads
constexpr float HOVER_HEIGHT = 1, PREVIEW_LIFT = .35f;  // above the player's feet
// .55 * .45 = .2475 s into the pounce, the moment the pose snaps forward. Being derived, it keeps
// shot and snap together when either clip constant changes.
constexpr float ATTACK_TIMING = clips::POUNCE_SECONDS * clips::POUNCE_SNAP;
constexpr float MOVING_SPEED = .6f;  // units a second above which the pet is moving, not idling
constexpr float PROJECTILE_SPEED = 9, PROJECTILE_SIZE = .45f;
constexpr int CARRY_COLUMN = 4;
// Shared by the controller's parameter, its transitions and PetMotionLook, which must all use the
// same name.
constexpr const char* MOVING = "moving";

ModelLibrary& Models() { return engine::Engine::Current().Service<ModelLibrary>(); }

// A child joins its parent's scene, which need not be the active one. With a null parent the
// object goes into the active scene, so there has to be one.
engine::Object& Make(engine::Object* parent, const std::string& name) {
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  return scene.Create(name, parent);
}

// Splits a 0xRRGGBB number into channels from 0 to 1: 0xFF8000 gives 1, about .5 and 0. Bits above
// the lowest 24 are ignored.
glm::vec4 Colour(int hex, float a = 1) { return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, a}; }

// The tip is applied after the clip function because Hover, Fly and Pounce assign the head's
// rotation outright and would wipe out an earlier one.
std::shared_ptr<engine::Clip> Tipped(void (*fn)(float, engine::Pose&), float seconds, bool loop) {
  return engine::Clip::FromFunction(seconds, loop, [fn](float t, engine::Pose& p) {
    fn(t, p);
    clips::TipHead(p, clips::HEAD_TIP);
  });
}

// Idle and moving by the "moving" flag, the pounce on "attack" from any of them.
std::shared_ptr<const engine::AnimatorController> PetMoves(bool flies) {
  // Both controllers are built on the first call, whichever is asked for, and shared by the pets
  // from then on.
  auto build = [](bool flies) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = tollmere::PetDragonRenderer::ATTACK, .type = engine::ParameterType::Trigger});
    c->parameters.push_back({.name = MOVING, .type = engine::ParameterType::Bool});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = flies ? Tipped(clips::Hover, clips::HOVER_SECONDS, true)
                                                         : Tipped(clips::Idle, clips::IDLE_SECONDS, true)});
    base.states.push_back({.name = "Move", .clip = flies ? Tipped(clips::Fly, clips::FLY_SECONDS, true)
                                                         : Tipped(clips::Trot, clips::TROT_SECONDS, true)});
    base.states.push_back({.name = "Attack", .clip = Tipped(clips::Pounce, clips::POUNCE_SECONDS, false)});
    auto& t = base.transitions;
    // With toSelf, a new attack restarts a pounce that is still playing.
    t.push_back({.from = engine::ANY_STATE, .to = "Attack", .when = {{.parameter = tollmere::PetDragonRenderer::ATTACK}},
                 .duration = .05f, .toSelf = true});
    // The pounce plays to its end and leads to Idle even when the pet is travelling; if the flag
    // is still set, Idle then passes it on to Move.
    t.push_back({.from = "Attack", .to = "Idle", .exitTime = 1, .duration = .12f});
    t.push_back({.from = "Idle", .to = "Move", .when = {{.parameter = MOVING}}, .duration = .15f});
    t.push_back({.from = "Move", .to = "Idle", .when = {{.parameter = MOVING, .test = engine::Test::IfNot}}, .duration = .25f});
    c->layers.push_back(std::move(base));
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  };
  static const auto flying = build(true), walking = build(false);
  return flies ? flying : walking;
}

std::shared_ptr<const engine::AnimatorController> EggMoves() {
  static const auto moves = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = std::string(tollmere::DragonEgg::START_HATCHING), .type = engine::ParameterType::Trigger});
    auto hatching = engine::Clip::FromFunction(PET_EGG_HATCH_SECONDS, false, clips::EggHatching);
    // Placed at the very end of a clip that does not loop, so listeners hear that hatching is done
    // only when the wobble is over. No transition leads out of Hatching.
    hatching->events.push_back({.time = PET_EGG_HATCH_SECONDS, .name = std::string(tollmere::EggAnimationEventHandler::HATCHING_DONE_EVENT)});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Rest", .clip = engine::Clip::FromFunction(clips::EGG_REST_SECONDS, true, clips::EggRest)});
    base.states.push_back({.name = "Hatching", .clip = hatching});
    base.transitions.push_back({.from = "Rest", .to = "Hatching",
                                .when = {{.parameter = std::string(tollmere::DragonEgg::START_HATCHING)}}, .duration = .05f});
    c->layers.push_back(std::move(base));
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return moves;
}

// Tells the clips whether the pet is on the move, from how fast its model travels.
class PetMotionLook : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;

  void Update() override {
    glm::vec3 at = GetObject().Position();
    float dt = engine::Time::Delta();
    // The first update has no earlier position to compare with, and a frame of zero length would
    // mean dividing by zero. Both just record where the model is and leave the flag alone.
    if (started_ && dt > 0) {
      glm::vec3 step = at - last_;
      // Height is left out, so a pet that is lifted or lowered on the spot does not count as
      // moving.
      step.y = 0;
      float speed = glm::length(step) / dt;
      // Smooths out uneven frames; the cap at 1 keeps frames longer than .1 s from overshooting.
      // At 60 frames a second, a pet setting off at 3 units a second reads .5 and then about .92,
      // so it passes .6 on the second frame.
      smoothed_ = glm::mix(smoothed_, speed, std::min(1.f, dt * 10));
      if (auto* a = animator.Get()) a->SetBool(MOVING, smoothed_ > MOVING_SPEED);
    }
    last_ = at;
    started_ = true;
  }

 private:
  glm::vec3 last_{0};
  float smoothed_ = 0;
  bool started_ = false;
};

// Holds the pet at its own height above the ground the player stands on, however high the pet object moves:
// winged pets hover, the others trot on the ground. Out in the preview, with no pet to follow, it stays put.
class PetHeightLook : public engine::Component {
 public:
  float height = 0;

  void LateUpdate() override {
    // The template adds no PetDragon of its own, so one is looked for among the parents each time
    // and may be absent.
    auto* pet = GetObject().GetInParent<tollmere::PetDragon>();
    engine::Object* parent = GetObject().Parent();
    // A parent shrunk to almost nothing is skipped too: fitting a world position under it means
    // dividing by its scale.
    if (!pet || !pet->Followee || !parent || parent->LossyScale().y < .01f) return;
    glm::vec3 at = GetObject().Position();
    at.y = pet->Followee->Transform().Position().y + height;
    GetObject().SetPosition(at);
  }
};

// Drops that start only when told to, as playOnEnable is off. Clearing the bursts leaves just the
// steady rate: at 5 a second living .5 to .8 s, about three or four are in the air.
engine::ParticleSettings Worry() {
  engine::ParticleSettings s = engine::Emitters::Splash();
  s.looping = true;
  s.playOnEnable = false;
  s.bursts.clear();
  s.rate = 5;
  s.sprite = engine::ParticleSprite::Drop;
  s.size = {.16f, .22f};
  s.speed = {.6f, 1};
  s.lifetime = {.5f, .8f};
  s.gravity = {0, -3, 0};
  s.shape = engine::ParticleShape::Circle;
  s.radius = .3f;
  s.startColour = {.55f, .85f, 1, 1};
  return s;
}

// Starts with the shot and fades from the tip colour to a fully transparent accent. At 30 a second
// living .2 to .35 s, some 6 to 10 sparkles show at once.
engine::ParticleSettings Trail(const PetLook& look) {
  engine::ParticleSettings s = engine::Emitters::Sparkles();
  s.looping = true;
  s.playOnEnable = true;
  s.bursts.clear();
  s.rate = 30;
  s.size = {.14f, .24f};
  s.lifetime = {.2f, .35f};
  s.speed = {.05f, .2f};
  s.shape = engine::ParticleShape::Sphere;
  s.radius = .08f;
  s.startColour = Colour(look.accentTip);
  s.endColour = Colour(look.accent, 0);
  return s;
}

// The mesh is fetched here, once, and shared by every pet the template spawns. The look is held by
// reference and the shot by pointer, so both must outlive the template.
engine::Template PetTemplate(int petId, const std::string& name, const engine::Template* shot) {
  const PetLook& look = PetLookOf(petId);
  Shared mesh = PetModel(petId);
  return [&look, mesh, name, shot](engine::Object* parent) -> engine::Object& {
    engine::Object& root = Make(parent, name);
    engine::Scene& scene = root.GetScene();
    engine::Object& lift = scene.Create("Lift", &root);
    lift.Add<PetHeightLook>().height = look.flies ? HOVER_HEIGHT : 0;
    engine::Object& model = scene.Create("Model", &lift);
    model.SetLocalScale(PET_SIZE);
    auto [body, animator] = AddAnimatedLook(model, mesh, PetMoves(look.flies));
    model.Add<PetMotionLook>().animator = animator;

    glm::vec3 hi = mesh->boundsMax, lo = mesh->boundsMin;
    engine::Object& mouth = scene.Create("Mouth", &model);
    // The mouth is a child of the scaled model, so it uses plain mesh units: 60% of the way up and
    // just inside the front.
    mouth.SetLocalPosition({0, lo.y + (hi.y - lo.y) * .6f, hi.z * .9f});
    engine::Object& worry = scene.Create("Worry", &lift);
    // Worry and Carry hang from the unscaled lift, so mesh sizes are multiplied by PET_SIZE by
    // hand. A mesh whose top is at 1.5 puts the drops at 1.5 * .7 + .2 = 1.25.
    worry.SetLocalPosition({0, hi.y * PET_SIZE + .2f, 0});
    auto& worryFx = worry.Add<engine::ParticleSystem>(Worry());

    // Carried goods stand in columns on its back.
    engine::Object& rack = scene.Create("Carry", &lift);
    rack.SetLocalPosition({0, (lo.y + (hi.y - lo.y) * .45f) * PET_SIZE, lo.z * PET_SIZE - .3f});
    auto& layout = rack.Add<tollmere::PlayerBagLayout>();
    layout.layoutParent = rack;
    layout.heightMax = CARRY_COLUMN;

    auto& renderer = root.Add<tollmere::PetDragonRenderer>();
    renderer.attackTiming = ATTACK_TIMING;
    renderer.stockLayout = layout;
    renderer.worryParticle = worryFx;
    // The lift keeps the height in play; the preview lifts a hovering pet off its stand.
    renderer.positionHeight = 0;
    renderer.previewHeight = look.flies ? PREVIEW_LIFT : 0;
    renderer.mouthPoint = mouth;
    renderer.animator = animator;
    renderer.projectilePrefab = shot;
    return root;
  };
}

engine::Template EggTemplate(int petId, const std::string& name) {
  Shared mesh = PetEggModel(petId);
  return [mesh, name](engine::Object* parent) -> engine::Object& {
    engine::Object& root = Make(parent, name);
    engine::Object& shell = root.GetScene().Create("Shell", &root);
    auto [look, animator] = AddAnimatedLook(shell, mesh, EggMoves());
    auto& events = root.Add<tollmere::EggAnimationEventHandler>();
    // Connects the handler to the animator whose Hatching clip carries the event; the egg is given
    // this same handler below.
    events.Listen(animator);
    auto& egg = root.Add<tollmere::DragonEgg>();
    egg.animator = animator;
    egg.eggAnimationEventHandler = events;
    egg.shell = shell;
    egg.hatchLightPoint = shell;
    egg.hatchParticlePosition = shell;
    egg.SetInteractable(false);  // handed over or shown, never picked up
    // The pet screen's preview hatches it: the shell lights up to white while the clip wobbles it, in real time.
    auto& hatchLook = root.Add<tollmere::EggRenderer>();
    // The same constant as the clip's length, so the lighting up and the wobble take equally long.
    hatchLook.hatchTime = PET_EGG_HATCH_SECONDS;
    hatchLook.animator = animator;
    hatchLook.renderer = look;
    hatchLook.unscaled = true;
    return root;
  };
}

// A bead of the pet's colours with a sparkling trail.
engine::Template ProjectileTemplate(int petId) {
  const PetLook& look = PetLookOf(petId);
  // Keyed by the look's name, so ids that share a look share one bead.
  Shared bead = Models().Cached(fmt::format("pet-shot:{}", look.name), [&look] {
    engine::Kit k(PLAY_DETAIL);
    k.Ball({}, .5f, {look.accent, look.accentTip, .8f});
    k.Ball({-.16f, .2f, -.36f}, .12f, engine::Glow(0xFFFFFF));
    return k.Done(0);
  });
  return [&look, bead](engine::Object* parent) -> engine::Object& {
    engine::Object& o = Make(parent, "Pet Shot");
    auto& ball = o.Add<engine::MeshRenderer>(bead);
    ball.material.emission = glm::vec3(Colour(look.accentTip)) * .35f;
    o.SetLocalScale(PROJECTILE_SIZE);
    o.Add<tollmere::Projectile>().speed = PROJECTILE_SPEED;
    Make(&o, "Trail").Add<engine::ParticleSystem>(Trail(look));
    return o;
  };
}

struct PetPaths {
  int id;
  std::string egg, pet;
};

// A loaded database decides alone: ids without data are skipped, and an empty table gives an empty
// list. The built-in ids and paths are used only when there is no database.
std::vector<PetPaths> Pets() {
  std::vector<PetPaths> pets;
  if (auto* db = tollmere::DatabaseCenter::Get<tollmere::PetDatabase>()) {
    for (int id : db->PetIds())
      if (const tollmere::PetData* pet = db->GetPetData(id)) pets.push_back({id, pet->eggPrefab, pet->petPrefab});
    return pets;
  }
  for (int id = 1; id <= PET_LOOKS; id++)
    pets.push_back({id, fmt::format("{}Egg{}", tollmere::PetDatabase::EGG_PREFABS, id),
                    fmt::format("{}Pet{}", tollmere::PetDatabase::PET_PREFABS, id)});
  return pets;
}

// "a/b/Pet3" gives "Pet3". Without a slash, find_last_of returns npos, which wraps to 0 when 1 is
// added, so the whole string comes back.
std::string LastPart(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

// The name is the cache key, so two different looks must not share a name, or the second would get
// the first one's mesh.
Shared PetModel(int petId) {
  const PetLook& look = PetLookOf(petId);
  return Models().Cached(fmt::format("pet:{}", look.name), [&look] { return BuildPet(look, PLAY_DETAIL); });
}

Shared PetEggModel(int petId) {
  // Tested before the look is fetched, because PetLookOf gives a look to any id and would never
  // lead to the mystery egg.
  if (petId < 1) return Models().Cached("pet-egg:mystery", [] { return BuildMysteryEgg(PLAY_DETAIL); });
  const PetLook& look = PetLookOf(petId);
  return Models().Cached(fmt::format("pet-egg:{}", look.name), [&look] { return BuildPetEgg(look, PLAY_DETAIL); });
}

void RegisterPetTemplates(engine::Resources& resources) {
  for (const PetPaths& pet : Pets()) {
    std::string shotPath = fmt::format("{}Pet{}", PET_PROJECTILES, pet.id);
    // A path that already has a template keeps it, which also makes repeated calls harmless. The
    // pointer is then loaded again, so it is right whether the shot was just added or there
    // before.
    if (!resources.LoadTemplate(shotPath)) resources.AddTemplate(shotPath, ProjectileTemplate(pet.id));
    const engine::Template* shot = resources.LoadTemplate(shotPath);
    if (!resources.LoadTemplate(pet.pet)) resources.AddTemplate(pet.pet, PetTemplate(pet.id, LastPart(pet.pet), shot));
    if (!resources.LoadTemplate(pet.egg)) resources.AddTemplate(pet.egg, EggTemplate(pet.id, LastPart(pet.egg)));
  }
  AddPetTexts();
}

}  // namespace content
