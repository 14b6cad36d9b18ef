/*
 * Supplies what an invasion puts on screen: creature, reward box and emoji templates, the animator
 * the creatures share, and the panel with its edge markers. RegisterInvasionTemplates fetches the
 * models once and stores templates, which are functions that build a fresh object tree under a
 * given parent and wire its components together. Pose functions become clips through Clip(), and
 * InvaderMoves joins the clips into one state machine driven by triggers. The die time is one
 * constant, used for the clip, for each creature and for InvaderDieSeconds.
 */
#include <cmath>

#include "content/clips/clips.h"
#include "content/effects/effects.h"
#include "content/invasions/invader_look.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "content/models/recipe_names.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/mesh/place.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/invasions/creature.h"
#include "game/invasions/invasion_reactions.h"
#include "game/invasions/invasion_show.h"

namespace content {
namespace {

constexpr float PI = 3.14159265f;
// Each pose function divides by its constant and its clip is made with the same one, so changing a
// value here keeps the two in step.
constexpr float THREAT_SECONDS = .5f, HIT_SECONDS = .35f, DIE_SECONDS = .7f;
// Heights are from the creature's feet. The sign hangs on the gauge, so it is placed at the
// difference, 2.9 - 2.3 = .6.
constexpr float INVADER_MASS = 50, INVADER_RADIUS = .6f, BAR_HEIGHT = 2.3f, SIGN_HEIGHT = 2.9f;
constexpr float BOX_SIZE = 1.2f;

glm::quat Turn(float x, float y = 0, float z = 0) { return engine::FromEuler({x, y, z}); }

// Arms up and shaking, stamping in place.
void Threaten(float t, engine::Pose& pose) {
  // One full sine per clip: it is 0 at both ends, so the loop has no jump. At t = .125 it is 1,
  // which puts the left arm at -100 degrees and the right at -140.
  float shake = std::sin(2 * PI * t / THREAT_SECONDS);
  pose[engine::ArmL].rotation = Turn(-120 + 20 * shake, 0, 20);
  pose[engine::ArmR].rotation = Turn(-120 - 20 * shake, 0, -20);
  // The absolute value gives two hops a cycle and never pushes the body below the ground.
  pose[engine::Root].offset.y = .06f * std::abs(shake);
  pose[engine::Head].rotation = Turn(-10 * shake);
  pose[engine::WingL].rotation = Turn(0, 0, 30 * shake);
  // Copies the left wing's pose, so it has to come after the line that sets it.
  pose[engine::WingR] = clips::Mirrored(pose[engine::WingL]);
}

// Knocked back and squashed, then upright again.
void Flinch(float t, engine::Pose& pose) {
  float f = std::clamp(t / HIT_SECONDS, 0.f, 1.f);
  // Rises from 0 to 1 at half time and returns to 0, so the clip ends in the upright pose it began
  // with.
  float hit = std::sin(f * PI);
  pose[engine::Root].rotation = Turn(-25 * hit);
  float y = 1 - .2f * hit;
  // Widening by 1 / sqrt(y) keeps the volume: at y = .8 both widths are about 1.118, and 1.118 *
  // 1.118 * .8 = 1.
  pose[engine::Root].scale = {1 / std::sqrt(y), y, 1 / std::sqrt(y)};
}

// Keels over and flattens.
void Topple(float t, engine::Pose& pose) {
  float f = std::clamp(t / DIE_SECONDS, 0.f, 1.f);
  // The square makes the fall start slowly: at half time the body leans 22.5 degrees, at the end
  // 90. The clamp on f holds that last pose if t runs on.
  pose[engine::Root].rotation = Turn(0, 0, 90 * f * f);
  pose[engine::Root].scale = glm::vec3(1 - .5f * f);
  pose[engine::ArmL].rotation = Turn(-90 * f);
  pose[engine::ArmR].rotation = Turn(-90 * f);
}

std::shared_ptr<engine::Clip> Clip(void (*fn)(float, engine::Pose&), float seconds, bool loop) {
  return engine::Clip::FromFunction(seconds, loop, [fn](float t, engine::Pose& p) {
    fn(t, p);
    // Comes after fn because Threaten assigns the head's rotation outright and would wipe out a
    // tip made earlier.
    clips::TipHead(p, clips::HEAD_TIP * .6f);
  });
}

// Returns the fill's pivot, not the gauge; the caller reaches the gauge through Parent().
engine::Object& Bar(engine::Scene& scene, engine::Object& parent, ModelLibrary& models) {
  // The gauge turns to the camera each frame (and the threat sign with it).
  engine::Object& gauge = scene.Create("HP Gauge", &parent);
  gauge.SetLocalPosition({0, BAR_HEIGHT, 0});
  gauge.Add<engine::MeshRenderer>(models.Cached("invasion:bar-back", [] {
    Kit k(.5f);
    k.Box({0, 0, 0}, {.52f, .1f, .03f}, .03f, Glow(0x301830));
    return k.Done();
  }));
  // The fill grows from its left end, so its pivot sits there.
  engine::Object& fill = scene.Create("Fill", &gauge);
  fill.SetLocalPosition({-.48f, 0, -.03f});
  engine::Object& fillLook = scene.Create("Look", &fill);
  // Undoes the pivot's shift, so at full scale the fill is centred on the gauge. With the pivot's
  // x scale at .5 it covers -.48 to 0, and the left end hasn't moved.
  fillLook.SetLocalPosition({.48f, 0, 0});
  fillLook.Add<engine::MeshRenderer>(models.Cached("invasion:bar-fill", [] {
    Kit k(.5f);
    k.Box({0, 0, 0}, {.48f, .07f, .02f}, .02f, Glow(0xFF3A4C));
    return k.Done();
  }));
  return fill;
}

// The returned template keeps the model and sign alive, but holds the library by reference for
// Bar(), so the library must outlive the template.
engine::Template CreatureTemplate(int kind, ModelLibrary& models) {
  auto model = models.Cached("invasion:invader-" + std::to_string(kind), [kind] { return BuildInvaderKind(kind, PLAY_DETAIL); });
  auto sign = models.Cached("invasion:threat-sign", [] { return BuildThreatSign(PROP_DETAIL); });
  return [model, sign, &models](engine::Object* parent) -> engine::Object& {
    // Without a parent the object goes into the active scene, so there has to be one.
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create("Invader", parent);
    o.SetLayer(engine::Layers::Get("Creature"));
    // With rotation frozen on all axes the body can't roll on its sphere collider, and the look
    // stays upright.
    auto& body = o.Add<engine::Rigidbody>(engine::BodySettings{
        .mass = INVADER_MASS, .drag = 2, .interpolate = true, .freezeRotation = {.x = true, .y = true, .z = true}});
    // Raised by its own radius, the sphere covers y from 0 to 1.2 and rests on the object's
    // origin.
    auto& collider = o.Add<engine::SphereCollider>(engine::SphereShape{.radius = INVADER_RADIUS, .center = {0, INVADER_RADIUS, 0}});
    engine::Object& look = scene.Create("Model", &o);
    auto [renderer, animator] = AddAnimatedLook(look, model, InvaderMoves());
    auto& creature = o.Add<tollmere::Creature>();
    creature.rigidbody = body;
    creature.collider = collider;
    creature.animator = animator;
    creature.look = look;
    creature.hitVFXId = Fx::PLAYER_HIT;
    // The same length as the Die clip, so the creature's own timing and the animation agree.
    creature.dieSeconds = DIE_SECONDS;
    engine::Object& fill = Bar(scene, o, models);
    engine::Object& threat = scene.Create("Threat Sign", fill.Parent());
    threat.SetLocalPosition({0, SIGN_HEIGHT - BAR_HEIGHT, 0});
    threat.Add<engine::MeshRenderer>(sign);
    // Hidden from the start; the creature holds a reference through which it can be shown.
    threat.SetActive(false);
    creature.threatSign = threat;
    auto& gauge = fill.Parent()->Add<tollmere::CreatureHPGauge>();
    gauge.creature = creature;
    gauge.bar = fill;
    return o;
  };
}

engine::Template RewardBoxTemplate(ModelLibrary& models) {
  auto model = models.Cached("invasion:reward-box", [] { return BuildRewardBox(PROP_DETAIL); });
  return [model](engine::Object* parent) -> engine::Object& {
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create("Reward Box", parent);
    o.SetLayer(engine::Layers::Get("TreasureBox"));
    // A cube of 1.2 lifted by half its side, so its base is at the origin. It is roomier than the
    // model, whose lid measures .9 by .7.
    auto& collider = o.Add<engine::BoxCollider>(engine::BoxShape{.size = glm::vec3(BOX_SIZE), .center = {0, BOX_SIZE / 2, 0}});
    // The mesh is a child of its own, so the box component can handle the look apart from the
    // collider on the root.
    engine::Object& mesh = scene.Create("Box", &o);
    mesh.Add<engine::MeshRenderer>(model).outlined = true;
    auto& box = o.Add<tollmere::InvasionRewardBox>();
    box.boxMesh = mesh;
    box.boxCollider = collider;
    box.appearVFXId = Fx::SPARKLES;
    box.openVFXId = Fx::COINS;
    box.appearSFXId = Sfx::APPEAR;
    box.openProcessSFXId = Sfx::UNLOCK;
    box.openCompleteSFXId = Sfx::CONFETTI;
    return o;
  };
}

// The frightened faces that pop up over a dragon: a gasping face, a sweat drop, a pair of exclamation marks.
Model BuildEmoji(int look) {
  // Look 0 is the face, 1 the drop, and any other number the exclamation marks.
  Kit k(PROP_DETAIL);
  Paint yellow{0xFFC81E, 0xFFF07A, .3f};
  if (look == 0) {
    k.Ball({0, 0, 0}, {.4f, .4f, .3f}, yellow);
    for (float x : {-.14f, .14f}) k.Ball({x, .1f, .27f}, {.09f, .11f, .04f}, {0xFFFFFF, 0xFFFFFF, -1}).Ball({x, .1f, .3f}, {.04f, .05f, .02f}, Glow(0x2A1838));
    k.Ball({0, -.15f, .27f}, {.09f, .11f, .04f}, Glow(0x5A1030));
    k.Ball({.3f, .25f, .15f}, {.06f, .1f, .05f}, {0x50A8FF, 0xB0E0FF});
  } else if (look == 1) {
    k.Ball({0, -.05f, 0}, {.26f, .26f, .2f}, {0x3C9CFF, 0xA8DCFF, .7f});
    // The cone starts inside the ball, whose top is at .21, so no seam shows, and narrows to a
    // point.
    k.Tube({{{0, .1f, 0}, .22f}, {{0, .42f, 0}, .01f}}, {0x3C9CFF, 0xA8DCFF, .7f});
  } else {
    Paint red{0xE81E2C, 0xFF6058};
    for (float x : {-.14f, .14f}) {
      k.Box({x, .12f, 0}, {.055f, .2f, .05f}, .04f, red);
      k.Ball({x, -.22f, 0}, {.06f, .06f, .05f}, red);
    }
  }
  return k.Done();
}

engine::Template EmojiTemplate(ModelLibrary& models) {
  std::vector<ModelLibrary::Shared> looks;
  for (int i = 0; i < 3; i++) looks.push_back(models.Cached("invasion:emoji-" + std::to_string(i), [i] { return BuildEmoji(i); }));
  return [looks](engine::Object* parent) -> engine::Object& {
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create("Scared Emoji", parent);
    std::vector<engine::Ref<engine::Object>> made;
    for (const auto& look : looks) {
      engine::Object& l = scene.Create("Look", &o);
      l.Add<engine::MeshRenderer>(look).outlined = true;
      made.push_back(engine::Ref<engine::Object>(l));
    }
    // The list keeps the order of BuildEmoji's numbers, so index 1 is the sweat drop.
    o.Add<tollmere::ScaredByInvasionEmojiPlayer>().emojis = std::move(made);
    return o;
  };
}

}  // namespace

float InvaderDieSeconds() { return DIE_SECONDS; }

// Built on the first call and then shared by all invaders; it is const because a change would
// reach every one of them.
std::shared_ptr<const engine::AnimatorController> InvaderMoves() {
  static const auto moves = [] {
    using tollmere::Creature;
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* t : {Creature::RUN, Creature::THREAT, Creature::HIT, Creature::DIE, "idle"})
      c->parameters.push_back({.name = t, .type = engine::ParameterType::Trigger});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Run", .clip = Clip(clips::Run, clips::RUN_SECONDS, true)});
    base.states.push_back({.name = "Idle", .clip = Clip(clips::Idle, clips::IDLE_SECONDS, true)});
    base.states.push_back({.name = "Threat", .clip = Clip(Threaten, THREAT_SECONDS, true)});
    base.states.push_back({.name = "Hit", .clip = Clip(Flinch, HIT_SECONDS, false)});
    base.states.push_back({.name = "Die", .clip = Clip(Topple, DIE_SECONDS, false)});
    auto on = [&](const char* trigger, const char* state) {
      // Starting from any state, a trigger can interrupt whatever is playing, with a .1 blend. The
      // lambda writes into base by reference, so all calls must come before base is moved into the
      // controller.
      base.transitions.push_back({.from = engine::ANY_STATE, .to = state, .when = {{.parameter = trigger}}, .duration = .1f});
    };
    on(Creature::RUN, "Run");
    on("idle", "Idle");
    on(Creature::THREAT, "Threat");
    on(Creature::HIT, "Hit");
    on(Creature::DIE, "Die");
    // The one transition without a trigger: when the Hit clip has played out, the creature idles.
    // Running again takes a new RUN trigger.
    base.transitions.push_back({.from = "Hit", .to = "Idle", .exitTime = 1, .duration = .1f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

void RegisterInvasionTemplates(engine::Resources& resources, ModelLibrary& models) {
  for (int kind = 1; kind <= INVADER_KINDS; kind++) {
    std::string path = std::string(tollmere::InvasionEventController::CREATURE_FOLDER) + std::to_string(kind);
    // A path that already has a template is left alone, so this can be called once per burrow, and
    // a template registered earlier under that path wins.
    if (!resources.LoadTemplate(path)) resources.AddTemplate(path, CreatureTemplate(kind, models));
  }
  if (!resources.LoadTemplate(tollmere::InvasionReactions::EMOJI_TEMPLATE))
    resources.AddTemplate(tollmere::InvasionReactions::EMOJI_TEMPLATE, EmojiTemplate(models));
  std::string box(tollmere::InvasionEventRewardSequence::BOX_TEMPLATE);
  if (!resources.LoadTemplate(box)) resources.AddTemplate(box, RewardBoxTemplate(models));
}

void DressInvasionPanel(engine::Object& panel) {
  // A panel that is already dressed, even with its counter inactive, is left as it is, so a second
  // call adds no second set of markers.
  if (panel.GetInChildren<tollmere::CreatureLeftUI>(true)) return;
  // The edge arrows lie over the whole screen, under the canvas the panel belongs to.
  engine::Object* canvas = &panel;
  while (canvas->Parent() && !canvas->Get<engine::Canvas>()) canvas = canvas->Parent();
  // If no ancestor has a Canvas, the climb ends at the topmost object and the layer goes there.
  engine::Object& layer = hud::Stretched(*canvas, "CreatureMarkers");
  auto& markers = layer.Add<tollmere::CreatureMarkers>();
  markers.makeMarker = [](engine::Object& parent) -> engine::Object& {
    engine::Object& arrow = hud::Put(parent, hud::TOP_LEFT, {0, 0}, {84, 84}, "Marker");
    // Reaches 40 + 18 = 58 from the centre while the disc ends at 42, so 16 units of the tip stick
    // out.
    hud::PanelAt(arrow, hud::CENTRE, {0, -40}, {36, 36}, styles::RED, "Tip");
    hud::PanelAt(arrow, hud::CENTRE, {0, 0}, {84, 84}, styles::RED, "Disc");
    hud::Label(arrow, hud::CENTRE, {0, -4}, "!", 56);
    // Read, never touched: touches go through to the stick.
    for (auto* graphic : arrow.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
    arrow.SetActive(false);
    return arrow;
  };
  engine::Object& plate = hud::PanelAt(panel, hud::CENTRE, {0, 0}, {420, 110}, styles::RED, "CreatureLeft");
  auto& left = plate.Add<tollmere::CreatureLeftUI>();
  hud::Label(plate, hud::CENTRE, {-70, -4}, "INVADERS", 40);
  left.countText = hud::Label(plate, hud::CENTRE, {120, -4}, "x 0", 52, styles::TITLE_GOLD);
  // Runs after the labels are added, since it only reaches graphics that exist by now.
  for (auto* graphic : plate.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

}  // namespace content
