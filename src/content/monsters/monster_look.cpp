/*
 * Builds the two kinds of monster: their meshes, their clips written as functions of time, the
 * animator that picks between the clips, and the object that carries it all. MonsterPrefab makes
 * one template for a kind on first request and keeps it; calling the template creates a monster
 * with body, collider, model and health bar. STRIKE_BLOW ties picture to play: the lunge peaks at
 * that moment and the Monster component receives the same value as its attack timing.
 */
#include "content/monsters/monster_look.h"

#include <algorithm>
#include <cmath>

#include "content/clips/clips.h"
#include "content/models/animated_look.h"
#include "content/monsters/monster_effects.h"
#include "content/models/face.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/mesh/place.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/collectable_database.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_hp_gauge.h"

namespace content {

using engine::Kit;
using engine::Pose;
using glm::vec3;

namespace {

constexpr float PI = 3.14159265f;
glm::quat Turn(float x, float y = 0, float z = 0) { return engine::FromEuler({x, y, z}); }
// Is zero at the start and at the end of each period, so a looping clip one period long closes
// without a jump.
float Wave(float t, float period) { return std::sin(2 * PI * t / period); }
// Clamped, so a time outside the clip holds the first or last pose. The length must be above zero.
float Progress(float t, float length) { return std::clamp(t / length, 0.f, 1.f); }
glm::vec3 Keeping(float y) { return {1 / std::sqrt(y), y, 1 / std::sqrt(y)}; }

// Lava under a cooled crust: hot glints that the shade never dims.
const engine::Paint LAVA{0xE8381C, 0xFF9A2C, .55f}, CRUST{0x3A2C34, 0x6A5860, .15f}, EMBER = engine::Glow(0xFFB43C);
const engine::Paint ROCK{0x54485C, 0x9A8CA0, .12f}, CLAW{0x7A3424, 0xE0683C, .3f};

}  // namespace

engine::Model BuildLavaSlime(float detail) {
  Kit k(detail);
  // A dome over a lower, wider foot, so the slime looks settled on the ground. The face is placed
  // on this same clay.
  engine::Clay body{{{{0, .5f, 0}, {.72f, .52f, .68f}}, {{0, .22f, .02f}, {.82f, .26f, .78f}}}, .18f};
  // The sines make the stain's edge ripple by up to .06 on either side of y = .05 instead of
  // cutting straight round.
  k.Sculpt(body, LAVA).Stain(0xFFD450, [](vec3 p) { return p.y - .05f - .06f * std::sin(p.x * 9) * std::cos(p.z * 7); });
  // Crust plates riding on top, and embers between them.
  for (vec3 at : {vec3(-.28f, .98f, -.12f), vec3(.24f, 1.0f, -.2f), vec3(.02f, 1.03f, .16f)})
    k.At(at, {at.z * 60, at.x * 90, at.x * 40}, 1, [&] { k.Box({}, {.2f, .06f, .16f}, .04f, CRUST).Facet(); });
  for (vec3 at : {vec3(-.5f, .62f, .3f), vec3(.55f, .52f, -.2f), vec3(-.1f, .85f, -.5f), vec3(.36f, .8f, .36f)})
    k.Ball(at, .06f, EMBER);
  // The face has the head joint to itself, so SlimeIdle can bob it and SlimeFall can sink it on
  // top of what the whole body does.
  k.OnJoint(engine::Head, {0, .6f, .5f}, [&] {
    k.Both([&] { AddEye(k, body, {.32f, .5f, .8f}, .19f, 0x3A1408); });
    AddSmile(k, body, {0, .18f, 1}, .36f, true);
  });
  return k.Done();
}

engine::Model BuildRockCrab(float detail) {
  Kit k(detail);
  engine::Clay shell{{{{0, .62f, 0}, {.78f, .36f, .62f}}, {{0, .78f, -.08f}, {.55f, .2f, .45f}}}, .12f};
  k.Sculpt(shell, ROCK).Stain(0xC8B8CC, [](vec3 p) { return .1f - p.y; });
  // Glowing seams across the back, as if the rock were still cooling.
  for (float x : {-.3f, 0.f, .3f}) k.Tube({{{x, .96f, -.35f}, .035f}, {{x * 1.2f, .98f, .05f}, .04f}, {{x, .9f, .38f}, .03f}}, EMBER);
  k.Both([&] {
    for (int i = 0; i < 3; i++) {
      // Three legs to a side, at z = .3, 0 and -.3. The feet are spread further, to .45, 0 and
      // -.45, and end at y = 0, on the ground.
      float z = .3f - float(i) * .3f;
      // The middle leg takes the other joint from its two neighbours, so a clip that moves the
      // joints differently moves neighbouring legs differently.
      k.OnJoint(i % 2 == 0 ? engine::LegL : engine::LegR, {.6f, .55f, z}, [&] {
        k.Tube({{{.6f, .55f, z}, .09f}, {{1.0f, .72f, z * 1.3f}, .07f}, {{1.18f, 0, z * 1.5f}, .04f}}, CLAW, .8f);
      });
    }
    k.OnJoint(engine::ArmL, {.55f, .6f, .45f}, [&] {
      k.Tube({{{.55f, .6f, .45f}, .1f}, {{.78f, .62f, .8f}, .12f}}, CLAW);
      k.Ball({.82f, .66f, 1.0f}, {.24f, .2f, .28f}, CLAW);
      // This tube and the next form the pincer: one starts above the claw's middle and one below,
      // and both taper to .03 with a gap between them.
      k.Tube({{{.74f, .76f, 1.1f}, .09f}, {{.8f, .78f, 1.36f}, .03f}}, CLAW);
      k.Tube({{{.88f, .56f, 1.12f}, .08f}, {{.84f, .6f, 1.32f}, .03f}}, CLAW);
    });
  });
  k.OnJoint(engine::Head, {0, .8f, .5f}, [&] {
    k.Both([&] {
      k.Tube({{{.18f, .85f, .5f}, .05f}, {{.22f, 1.15f, .58f}, .04f}}, ROCK);
      // The pupil reaches z = .75 and the white .71, so the pupil stands out in front instead of
      // being buried.
      k.Ball({.22f, 1.22f, .6f}, .11f, 0xFFFFFF).Ball({.22f, 1.23f, .69f}, .06f, engine::Glow(0x201018));
    });
    AddSmile(k, shell, {0, -.1f, 1}, .3f, false);
  });
  return k.Done();
}

namespace clips {
namespace {

void SlimeIdle(float t, Pose& p) {
  float b = Wave(t, IDLE_SECONDS);
  p[engine::Root].scale = Keeping(1 + .05f * b);
  p[engine::Head].offset.y = .02f * b;
}
void SlimeHop(float t, Pose& p) {
  float f = Progress(t, SLIME_HOP_SECONDS);
  // Zero at both ends of the hop and 1 in the middle. The height scale therefore runs from .8
  // through 1.18 and back to .8, and the loop joins up while the slime is squashed on the ground.
  float air = std::sin(f * PI);
  p[engine::Root].offset.y = .35f * air;
  // Stretched in the air, squashed as it lands and leaves.
  p[engine::Root].scale = Keeping(1 + .18f * air - .2f * (1 - air) * (1 - air));
}
void CrabIdle(float t, Pose& p) {
  float b = Wave(t, IDLE_SECONDS);
  p[engine::ArmL].rotation = Turn(0, 0, 6 * b);
  p[engine::ArmR] = Mirrored(p[engine::ArmL]);
  p[engine::Root].offset.y = .015f * b;
}
void CrabScuttle(float t, Pose& p) {
  float s = Wave(t, CRAB_SCUTTLE_SECONDS);
  // Both leg joints get the same turn, not a mirrored one as the arms do, so they rock together
  // about z.
  p[engine::LegL].rotation = Turn(0, 0, 18 * s);
  p[engine::LegR].rotation = Turn(0, 0, 18 * s);
  // The absolute value gives two bobs in each cycle, one for each way the body rolls.
  p[engine::Root].offset.y = .05f * std::abs(s);
  p[engine::Root].rotation = Turn(0, 0, 4 * s);
  p[engine::ArmL].rotation = Turn(-10 * s);
  p[engine::ArmR] = Mirrored(p[engine::ArmL]);
}
// Back, then a lunge that lands at the blow, then home.
float Lunge(float t) {
  // The result goes from 0 to -1 while drawing back, up to 1 at the blow, then home to 0. If the
  // blow came halfway, drawing back would last until f = .3 and the lunge from .3 to .5.
  // STRIKE_BLOW must lie strictly between 0 and STRIKE_SECONDS, or a division here is by zero.
  float f = Progress(t, STRIKE_SECONDS), blow = STRIKE_BLOW / STRIKE_SECONDS;
  return f < blow * .6f ? -std::sin(f / (blow * .6f) * PI / 2)
         : f < blow     ? glm::mix(-1.f, 1.f, (f - blow * .6f) / (blow * .4f))
                        : 1 - (f - blow) / (1 - blow);
}
void SlimeStrike(float t, Pose& p) {
  float l = Lunge(t);
  // At most one of the two max terms is above zero, which lets the step back, .12, be much shorter
  // than the lunge, .45.
  p[engine::Root].offset.z = .45f * std::max(l, 0.f) - .12f * std::max(-l, 0.f);
  p[engine::Root].rotation = Turn(18 * l);
  // Stretches to 1.15 while drawing back and flattens to .85 at the blow.
  p[engine::Root].scale = Keeping(1 - .15f * l);
}
void CrabStrike(float t, Pose& p) {
  float l = Lunge(t);
  // The claws go to -70 while drawing back and swing through to 25 at the blow; the right arm then
  // copies the left, so it must be set afterwards.
  p[engine::ArmL].rotation = Turn(-70 * std::max(-l, 0.f) + 25 * std::max(l, 0.f));
  p[engine::ArmR] = Mirrored(p[engine::ArmL]);
  p[engine::Root].offset.z = .25f * std::max(l, 0.f);
  p[engine::Root].rotation = Turn(-8 * std::max(-l, 0.f) + 10 * std::max(l, 0.f));
}
void Flinch(float t, Pose& p) {
  // Half a sine wave: the pose leaves rest, is strongest halfway and is back at rest by the end.
  // Both kinds share this clip, so it touches nothing but the root.
  float s = std::sin(Progress(t, FLINCH_SECONDS) * PI);
  p[engine::Root].rotation = Turn(-22 * s);
  p[engine::Root].offset.z = -.15f * s;
  p[engine::Root].scale = Keeping(1 - .2f * s);
}
void SlimeFall(float t, Pose& p) {
  float f = Progress(t, FALL_SECONDS);
  // Squaring f makes the collapse start slowly. It ends at a quarter of the height and twice the
  // width, and does not return: the Die state keeps this pose until the monster lives again.
  p[engine::Root].scale = Keeping(1 - .75f * f * f);
  p[engine::Head].offset.y = -.3f * f;
}
void CrabFall(float t, Pose& p) {
  float f = Progress(t, FALL_SECONDS);
  p[engine::Root].rotation = Turn(0, 0, 150 * f * f);
  // The first part is a toss that is over by the end, the second a lift that remains. Halfway the
  // height is .45 and at the end .4, since the turned body lies differently over its root.
  p[engine::Root].offset.y = .7f * std::sin(f * PI) * (1 - f) + .4f * f * f;
  // The legs kick every .15 seconds, and the swing widens with f towards 25.
  p[engine::LegL].rotation = Turn(0, 0, 25 * Wave(t, .15f) * f);
  p[engine::LegR].rotation = p[engine::LegL].rotation;
}

using PoseFn = void (*)(float, Pose&);
std::shared_ptr<engine::Clip> Clip(PoseFn fn, float seconds, bool loop) { return engine::Clip::FromFunction(seconds, loop, fn); }

}  // namespace
}  // namespace clips

std::shared_ptr<const engine::AnimatorController> MonsterMoves(MonsterKind kind) {
  auto build = [](MonsterKind kind) {
    using tollmere::Monster;
    bool slime = kind == MonsterKind::LavaSlime;
    auto c = std::make_shared<engine::AnimatorController>();
    // Parameter names come from the Monster component, so the animator and the code that drives it
    // cannot drift apart in spelling.
    c->parameters.push_back({.name = Monster::SPEED, .type = engine::ParameterType::Float});
    c->parameters.push_back({.name = Monster::ATTACK_TRIGGER, .type = engine::ParameterType::Trigger});
    c->parameters.push_back({.name = Monster::TAKE_DAMAGE, .type = engine::ParameterType::Trigger});
    c->parameters.push_back({.name = Monster::IS_DIE, .type = engine::ParameterType::Bool});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = clips::Clip(slime ? clips::SlimeIdle : clips::CrabIdle, clips::IDLE_SECONDS, true)});
    base.states.push_back({.name = "Walk", .clip = slime ? clips::Clip(clips::SlimeHop, clips::SLIME_HOP_SECONDS, true)
                                                         : clips::Clip(clips::CrabScuttle, clips::CRAB_SCUTTLE_SECONDS, true)});
    base.states.push_back({.name = "Attack", .clip = clips::Clip(slime ? clips::SlimeStrike : clips::CrabStrike, clips::STRIKE_SECONDS, false)});
    base.states.push_back({.name = "Hit", .clip = clips::Clip(clips::Flinch, clips::FLINCH_SECONDS, false)});
    base.states.push_back({.name = "Die", .clip = clips::Clip(slime ? clips::SlimeFall : clips::CrabFall, clips::FALL_SECONDS, false)});
    auto& t = base.transitions;
    // The fall first: nothing plays over it, and it ends only with a new life.
    t.push_back({.from = engine::ANY_STATE, .to = "Die", .when = {{.parameter = Monster::IS_DIE}}, .duration = .08f});
    // No blend, so a monster brought back to life stands up at once instead of swelling out of its
    // fallen pose.
    t.push_back({.from = "Die", .to = "Idle", .when = {{.parameter = Monster::IS_DIE, .test = engine::Test::IfNot}}, .duration = 0});
    // With toSelf a second blow restarts the flinch while the first is still playing.
    t.push_back({.from = engine::ANY_STATE, .to = "Hit", .when = {{.parameter = Monster::TAKE_DAMAGE}}, .duration = .05f, .toSelf = true});
    t.push_back({.from = engine::ANY_STATE, .to = "Attack", .when = {{.parameter = Monster::ATTACK_TRIGGER}}, .duration = .06f});
    // This test and the next are both strict, so at a speed of exactly .5 neither passes and the
    // monster stays in the state it is in.
    t.push_back({.from = "Idle", .to = "Walk", .when = {{.parameter = Monster::SPEED, .test = engine::Test::Greater, .threshold = .5f}}, .duration = .12f});
    t.push_back({.from = "Walk", .to = "Idle", .when = {{.parameter = Monster::SPEED, .test = engine::Test::Less, .threshold = .5f}}, .duration = .15f});
    // Attack and Hit have no condition for leaving; they play to the end and return to Idle, from
    // where a moving monster goes on to Walk.
    t.push_back({.from = "Attack", .to = "Idle", .exitTime = 1, .duration = .12f});
    t.push_back({.from = "Hit", .to = "Idle", .exitTime = 1, .duration = .1f});
    // t refers into base, so no transition can be added through it after this move.
    c->layers.push_back(std::move(base));
    return c;
  };
  // Both controllers are made on the first call, whichever kind is asked for, and then shared by
  // all monsters of their kind. They are handed out as const for that reason.
  static const auto slime = build(MonsterKind::LavaSlime);
  static const auto crab = build(MonsterKind::RockCrab);
  return kind == MonsterKind::LavaSlime ? slime : crab;
}

int MonsterIdOf(MonsterKind kind) { return kind == MonsterKind::LavaSlime ? LAVA_SLIME_ID : ROCK_CRAB_ID; }

namespace {

// The radius is the collider's, in the monster's own units; size scales the model child alone, so
// changing one does not change the other.
struct MonsterLook {
  const char* name;
  float radius, size, barHeight;
};
MonsterLook LookOf(MonsterKind kind) {
  return kind == MonsterKind::LavaSlime ? MonsterLook{"Lava Slime", .75f, 1.35f, 2.1f} : MonsterLook{"Rock Crab", .85f, 1.4f, 2.2f};
}

// Measured in canvas pixels. At 60 to a unit the bar is about 1.33 units wide and .22 high.
constexpr glm::vec2 BAR_SIZE{80, 13};
constexpr float CANVAS_UNIT = 1 / 60.f;

engine::Object& Panel(engine::Scene& scene, engine::Object& parent, const char* name, float margin = 0) {
  engine::Object& o = scene.Create(name, &parent);
  // The panel fills its parent and stays margin pixels inside it on all four sides.
  o.Add<engine::RectTransform>().Stretch(glm::vec4(margin));
  return o;
}

// The bar over its head: white rim, dark well, a red fill that shrinks towards its left edge.
void AddHealthBar(engine::Scene& scene, engine::Object& root, tollmere::Monster& monster, float height) {
  engine::Object& canvas = scene.Create("Health Bar", &root);
  canvas.SetLocalPosition({0, height, 0});
  canvas.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World, .unitsPerPixel = CANVAS_UNIT});
  canvas.Add<engine::RectTransform>(engine::RectSettings{.size = BAR_SIZE});
  engine::Object& bar = Panel(scene, canvas, "Bar");
  bar.Add<engine::Image>(engine::ImageSettings{.colour = {1, 1, 1, 1}});
  engine::Object& well = Panel(scene, bar, "Well", 2.5f);
  well.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0x3A2040)});
  engine::Object& fill = Panel(scene, well, "Fill");
  // With the pivot on its left edge, the fill shrinks from the right.
  fill.Get<engine::RectTransform>()->settings.pivot = {0, .5f};
  // Moves the fill so that its pivot meets the well's left edge, at -(80 - 5) / 2 = -37.5 from the
  // middle. The 5 is twice the well's margin of 2.5, so change them together.
  fill.Get<engine::RectTransform>()->settings.position = {-(BAR_SIZE.x - 5) / 2, 0};
  fill.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0xF03C3C)});
  auto& gauge = canvas.Add<tollmere::MonsterHPGauge>();
  gauge.monster = monster;
  gauge.hpBarImage = fill;
  gauge.bar = bar;
}

// Held as a service of the current engine. An empty template means that its kind has not been
// asked for yet.
struct MonsterTemplates {
  engine::Template slime, crab;
};

}  // namespace

const engine::Template& MonsterPrefab(ModelLibrary& models, MonsterKind kind) {
  auto& kept = engine::Engine::Current().Service<MonsterTemplates>();
  // A reference, so the assignment below fills the kept entry, and the returned reference points
  // at it rather than at a local copy.
  engine::Template& make = kind == MonsterKind::LavaSlime ? kept.slime : kept.crab;
  if (make) return make;
  // The library is needed on the first request alone: the template holds the shared mesh and keeps
  // it alive. The keys leave out the detail because it is fixed at PLAY_DETAIL; a variable detail
  // would have to go into them.
  ModelLibrary::Shared mesh = kind == MonsterKind::LavaSlime
                                  ? models.Cached("monster:lava-slime", [] { return BuildLavaSlime(PLAY_DETAIL); })
                                  : models.Cached("monster:rock-crab", [] { return BuildRockCrab(PLAY_DETAIL); });
  // Captures by value because the template is called long after this function has returned.
  make = [mesh, kind](engine::Object* parent) -> engine::Object& {
    MonsterLook look = LookOf(kind);
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create(look.name, parent);
    o.SetLayer(engine::Layers::Get("Creature"));
    // Rotation is frozen about x and z, so knocks cannot tip the monster over, while it can still
    // turn about y to face its target.
    auto& body = o.Add<engine::Rigidbody>(engine::BodySettings{
        .mass = 40, .drag = 4, .interpolate = true, .freezeRotation = {.x = true, .z = true}});
    // Raising the centre by one radius makes the sphere touch the object's origin, so the monster
    // stands on the ground; the slime's reaches from 0 to 1.5.
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = look.radius, .center = {0, look.radius, 0}});
    // The mesh hangs on a child so that its scale and the clips' hops leave the collider alone.
    engine::Object& model = scene.Create("Model", &o);
    model.SetLocalScale(look.size);
    auto [renderer, animator] = AddAnimatedLook(model, mesh, MonsterMoves(kind));
    auto& monster = o.Add<tollmere::Monster>();
    monster.monsterId = MonsterIdOf(kind);
    monster.monsterAnimator = animator;
    monster.rigidbody = body;
    monster.collectableId = tollmere::Goods::ESSENCE;
    // The same moment at which Lunge reaches 1, so the blow counts when the body is seen to land
    // it.
    monster.monsterStatus.attackAnimationTiming = clips::STRIKE_BLOW;
    monster.attackBoxWidth = kind == MonsterKind::LavaSlime ? 1.3f : 1.7f;
    monster._hitSFX = MonsterSfx::HIT;
    monster._hitFX = MonsterFx::EMBERS;
    monster._attackSFX = MonsterSfx::STRIKE;
    monster._dieFX = MonsterFx::LAVA_BURST;  // its hiss comes with it
    // The bar hangs on the monster itself, not on the scaled model, so look.barHeight is in the
    // monster's units and the bar does not squash with the clips.
    AddHealthBar(scene, o, monster, look.barHeight);
    return o;
  };
  return make;
}

}  // namespace content
