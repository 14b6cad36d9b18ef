/*
 * Hangs the fighting and fishing gear on a player character whose body, figure and logic are
 * already there. AddPlayerCombat puts an attack, a health and a fishing controller on the root,
 * hands them to the bars, effects and actions that need them, and writes them back into the
 * components that came in with PlayerParts. Axes and rod share one arrangement: a weapon object
 * under the visual, a Hand below it that HandHold moves with the arm, and a Look below that with
 * the mesh, at scale zero to begin with. Nothing is swung or shown here; this code only builds
 * objects and sets references.
 */
#include "content/player/player_combat.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/clips/clips.h"
#include "content/effects/effects.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/emitters.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/attack_scanners.h"
#include "game/player/fishing_controller.h"
#include "game/player/player.h"
#include "game/player/player_animation_callback.h"
#include "game/player/player_attack_controller.h"
#include "game/player/player_defend_mode_handler.h"
#include "game/player/player_die_action.h"
#include "game/player/player_harvester.h"
#include "game/player/player_hp_controller.h"
#include "game/player/player_hp_gauge.h"
#include "game/player/player_interaction_handler.h"
#include "game/player/player_mover.h"
#include "game/player/player_weapon.h"
#include "game/player/tollmere_player.h"

namespace content {
namespace {

using glm::vec3;

// Where the right hand holds, in the figure's rest space, and how the held thing is turned in it.
constexpr vec3 GRIP{-.514f, .63f, .1f}, HELD_TURN{-14, 14, 30};
// Applied before the look's own size: the first axe comes to 1.15 * .85 = .98, the last to 1.15 *
// 1.12 = 1.29.
constexpr float HELD_SIZE = 1.15f;
// The blow lands on what stands a stride ahead, as high as a pig or a trunk.
constexpr vec3 BLOW_AT{0, .8f, 1.1f};
// Around BLOW_AT this covers .2 to 2 units ahead, and from .1 below the ground to 1.7 above it.
constexpr float BLOW_RADIUS = .9f;
constexpr int HITS_A_SWING = 2;
constexpr float GOLDEN_REACH = 1.8f;   // the golden axe sweeps all round
constexpr float GOLDEN_SPEED = 1.4f;   // and swings faster
constexpr vec3 BAR_AT{0, 2.55f, 0}, GAUGE_AT{0, 2.9f, 0};
constexpr glm::vec2 BAR_SIZE{96, 16}, GAUGE_SIZE{110, 20};
// World units to a canvas pixel: the 96 by 16 health bar is 1.6 units wide and .27 high, the 110
// by 20 gauge 1.83 by .33.
constexpr float CANVAS_UNIT = 1 / 60.f;

struct AxeLook {
  engine::Paint head, edge;
  float size;
};
// Row i becomes weapon i of the attack controller, so the rows must stand in order of weapon
// level.
const AxeLook AXES[AXE_LOOKS] = {{palette::Stone, palette::Stone, .85f},
                                 {palette::Steel, palette::Steel, 1},
                                 {palette::Steel, palette::Gold, 1.12f}};

// The handle runs along y with the grip near the origin, and the blade points to -x. Turn and size
// are baked into the mesh, so a point to be placed on the finished axe has to go through the same
// turn and size.
engine::Model Axe(const AxeLook& look) {
  engine::Kit k(PLAY_DETAIL);
  k.At({}, HELD_TURN, HELD_SIZE * look.size, [&] {
    k.Tube({{{0, -.25f, 0}, .045f}, {{0, .88f, 0}, .045f}}, palette::Wood).Ball({0, -.27f, 0}, .07f, look.edge);
    k.Box({0, .64f, 0}, {.09f, .12f, .07f}, .03f, look.head);
    k.Puff({{0, .72f}, {-.2f, .72f}, {-.38f, .98f}, {-.38f, .98f}, {-.6f, .78f}, {-.6f, .48f}, {-.38f, .28f},
            {-.38f, .28f}, {-.2f, .55f}, {0, .55f}}, {-.3f, .63f}, .06f, look.head);
  });
  return k.Done();
}

// Has the blade outline of Axe, a little thicker and at 1.15 * 1.2 = 1.38, so the trail point that
// Weapon takes from that outline serves here too.
engine::Model GoldenAxe() {  // the figure's own great axe, shining
  engine::Kit k(PLAY_DETAIL);
  k.At({}, HELD_TURN, HELD_SIZE * 1.2f, [&] {
    k.Tube({{{0, -.25f, 0}, .05f}, {{0, .88f, 0}, .05f}}, palette::Wood).Ball({0, -.27f, 0}, .08f, palette::Gold);
    k.Box({0, .64f, 0}, {.1f, .13f, .08f}, .03f, palette::Gold);
    k.Puff({{0, .72f}, {-.2f, .72f}, {-.38f, .98f}, {-.38f, .98f}, {-.6f, .78f}, {-.6f, .48f}, {-.38f, .28f},
            {-.38f, .28f}, {-.2f, .55f}, {0, .55f}}, {-.3f, .63f}, .07f, {0xFFB81C, 0xFFE060, 1});
  });
  return k.Done();
}

// Used by the mesh and by the Rod Tip object alike, so the line starts where the drawn rod ends.
constexpr float ROD_LENGTH = 2.1f;
engine::Model Rod() {
  engine::Kit k(PLAY_DETAIL);
  k.At({}, HELD_TURN, 1, [&] {
    k.Tube({{{0, -.2f, 0}, .04f}, {{0, ROD_LENGTH, 0}, .015f}}, palette::Wood);
    k.Ball({.07f, .15f, 0}, .07f, palette::Steel);  // the reel
  });
  return k.Done();
}
// Carries a point of the upright model to where HELD_TURN puts it in the Look's space. It only
// turns: the axe's edge is multiplied by HELD_SIZE beforehand, while the rod is built at size 1
// and needs no scaling.
vec3 InHeld(vec3 p) { return engine::FromEuler(HELD_TURN) * p; }

// Builds the Hand and Look pair under a weapon object. The look is passed back through the last
// parameter because callers need it as weaponTransform and as the parent of the edge or tip. The
// weapon object must stay at the visual's origin, as HandHold writes a place in the figure's space
// as the hand's local position.
engine::Object& Held(engine::Scene& scene, engine::Object& weapon, engine::MeshRenderer& body,
                     std::shared_ptr<const engine::Model> model, engine::Object*& look) {
  engine::Object& hand = scene.Create("Hand", &weapon);
  auto& hold = hand.Add<HandHold>();
  hold.body = body;
  hold.grip = GRIP;
  look = &scene.Create("Look", &hand);
  look->Add<engine::MeshRenderer>(std::move(model)).outlined = true;
  look->SetLocalScale(0);  // out of sight until the weapon is out
  return hand;
}

// Makes one complete axe and returns the PlayerWeapon that ties its collider, harvester and look
// together. The golden flag changes the numbers, the scanner, the trail's tint and the glints; the
// rest is common. It reads p.player.collectHandler, which must be set by then.
tollmere::PlayerWeapon& Weapon(engine::Scene& scene, const PlayerParts& p, std::string name,
                              std::shared_ptr<const engine::Model> model, bool golden) {
  engine::Object& o = scene.Create(std::move(name), &p.visual);
  o.SetActive(false);  // taken in hand by the attack controller
  // A trigger, so the blow notices what it overlaps without pushing it. It starts disabled, or an
  // axe merely held would already touch things.
  auto& blow = o.Add<engine::SphereCollider>(engine::SphereShape{.radius = BLOW_RADIUS, .center = BLOW_AT, .trigger = true});
  blow.SetEnabled(false);
  auto& harvester = o.Add<tollmere::PlayerHarvester>();
  harvester.playerGO = p.root;
  harvester.collectHandler = p.player.collectHandler;
  // Two hits for a common axe, three for the golden one.
  harvester.hitCountMax = golden ? HITS_A_SWING + 1 : HITS_A_SWING;
  // The golden axe scans a sphere of its own radius about the player; the others take the radial
  // scanner with its default settings. Both are centred on the root, not on the moving hand.
  if (golden) {
    auto& scan = o.Add<tollmere::SphereAttackScanner>();
    scan.characterTransform = p.root;
    scan.radius = GOLDEN_REACH;
  } else {
    auto& scan = o.Add<tollmere::RadialAttackScanner>();
    scan.characterTransform = p.root;
  }
  engine::Object* look = nullptr;
  Held(scene, o, p.body, std::move(model), look);
  auto& weapon = o.Add<tollmere::PlayerWeapon>();
  weapon.collider = blow;
  weapon.harvester = harvester;
  weapon.attackSFXId = Sfx::WHOOSH;
  weapon.weaponTransform = *look;
  weapon.attackSpeed = golden ? GOLDEN_SPEED : 1;

  // The swoosh: a ribbon from the blade's edge, bright gold for the golden axe.
  engine::Object& edge = scene.Create("Edge", look);
  // Just inside the blade's outer edge, which lies at x = -.6 in the outline. Only HELD_SIZE is
  // applied, not the look's own size, so the ribbon starts at the same point on each axe: (-.63,
  // .81, 0) before the turn.
  edge.SetLocalPosition(InHeld(vec3(-.55f, .7f, 0) * HELD_SIZE));
  glm::vec4 tint = golden ? glm::vec4(1, .85f, .3f, .9f) : glm::vec4(1, 1, 1, .75f);
  // The end colour is the tint at alpha 0, so the ribbon fades out without changing hue.
  auto& trail = edge.Add<engine::TrailRenderer>(engine::TrailSettings{
      .time = .25f, .startWidth = .35f, .endWidth = 0, .startColour = tint, .endColour = glm::vec4(glm::vec3(tint), 0),
      .minDistance = .05f});
  // Off to begin with, or the ribbon would follow an axe that is only being carried.
  trail.emitting = false;
  auto& effects = o.Add<tollmere::PlayerWeaponEffects>();
  effects.weapon = weapon;
  effects.trailRenderers.push_back(trail);
  if (golden) {
    // Turns the sparkle preset into a steady stream of 14 a second with no bursts. With
    // playOnEnable off, activating the axe does not start the glints by itself.
    engine::ParticleSettings glints = engine::Emitters::Sparkles();
    glints.looping = true;
    glints.playOnEnable = false;
    glints.rate = 14;
    glints.bursts.clear();
    glints.size = {.08f, .16f};
    glints.startColour = {1, .9f, .4f, 1};
    glints.maxParticles = 40;
    effects.effectList.push_back(edge.Add<engine::ParticleSystem>(glints));
  }
  return weapon;
}

engine::Object& WorldCanvas(engine::Scene& scene, engine::Object& parent, std::string name, vec3 at, glm::vec2 size) {
  engine::Object& o = scene.Create(std::move(name), &parent);
  o.SetLocalPosition(at);
  o.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World, .unitsPerPixel = CANVAS_UNIT});
  o.Add<engine::RectTransform>(engine::RectSettings{.size = size});
  return o;
}

// Fills the parent less the same margin on all four sides: a margin of 3 inside the 96 by 16 bar
// leaves 90 by 10.
engine::Object& Stretched(engine::Scene& scene, engine::Object& parent, std::string name, float margin = 0) {
  engine::Object& o = scene.Create(std::move(name), &parent);
  o.Add<engine::RectTransform>().Stretch(glm::vec4(margin));
  return o;
}

}  // namespace

// Runs late so that the ordinary updates of the frame are over before the pose is read; read
// earlier, the held thing could lag behind the hand. Without a figure it leaves the object where
// it was.
void HandHold::LateUpdate() {
  engine::MeshRenderer* figure = body.Get();
  if (!figure) return;
  // The joint matrix carries rest space to the posed figure, so the grip travels with the arm.
  // Column 3 of the product is the posed grip, and columns 0 to 2 are the arm's axes.
  glm::mat4 m = figure->JointMatrices()[joint] * glm::translate(glm::mat4(1), grip);
  GetObject().SetLocalPosition(vec3(m[3]));
  // quat_cast expects a pure rotation, so the axes are normalised to take out any scale in the
  // pose.
  glm::mat3 turn(glm::normalize(vec3(m[0])), glm::normalize(vec3(m[1])), glm::normalize(vec3(m[2])));
  GetObject().SetLocalRotation(glm::quat_cast(turn));
}

// Call it once the root has its mover, the visual its animator, and the player its
// playerMeshControl, collectHandler and interactionCollider: they are read here a single time, and
// a later change would not reach the gear. In return it fills in the attack controller of the
// levels, the fishing controller of the levels and the reach, and the player's health controller.
void AddPlayerCombat(engine::Scene& scene, ModelLibrary& models, const PlayerParts& p) {
  // Clip events reach the game through the figure's animator.
  auto& callback = p.visual.Add<tollmere::PlayerAnimationCallback>();
  callback.animator = p.visual.Get<engine::Animator>();

  auto& attack = p.root.Add<tollmere::PlayerAttackController>();
  attack.playerMeshControl = p.player.playerMeshControl;
  attack.playerAnimationCallback = callback;
  attack.swingSeconds = clips::SWING_SECONDS;
  for (int i = 0; i < AXE_LOOKS; i++) {
    // The key carries the number so that the three looks do not share one cached mesh, and the
    // lambda holds its own copy of i.
    auto model = models.Cached("player-axe-" + std::to_string(i), [i] { return Axe(AXES[i]); });
    attack.weapons.push_back(Weapon(scene, p, "Axe " + std::to_string(i), model, false));
  }
  attack.goldenWeapon = Weapon(scene, p, "Golden Axe", models.Cached("player-axe-golden", GoldenAxe), true);
  attack.goldenFXId = Fx::SPARKLES;
  p.levels.attackController = attack;

  // Health: the heal glow, the stun's stars, the bar over the head.
  auto& hp = p.root.Add<tollmere::PlayerHpController>();
  hp.hitFXId = Fx::PLAYER_HIT;
  engine::Object& heal = scene.Create("Heal Glow", &p.root);
  // Reshapes the sparkles into hearts that rise from a ring of radius .5; the positive y gravity
  // lifts them. The stream loops, so it is the inactive object that keeps it from showing before
  // it is wanted.
  engine::ParticleSettings glow = engine::Emitters::Sparkles();
  glow.looping = true;
  glow.bursts.clear();
  glow.rate = 10;
  glow.shape = engine::ParticleShape::Circle;
  glow.radius = .5f;
  glow.gravity = {0, 1.5f, 0};
  glow.startColour = {.5f, 1, .55f, 1};
  glow.sprite = engine::ParticleSprite::Heart;
  glow.size = {.12f, .2f};
  heal.Add<engine::ParticleSystem>(glow);
  heal.SetActive(false);
  hp.healParticle = heal;
  p.player.playerHpController = hp;

  engine::Object& stars = scene.Create("Stun Stars", &p.root);
  // Clear of the head, as the body's capsule ends at 1.8.
  stars.SetLocalPosition({0, 2.1f, 0});
  engine::ParticleSettings dizzy = engine::Emitters::Sparkles();
  dizzy.looping = true;
  dizzy.bursts.clear();
  dizzy.rate = 8;
  dizzy.lifetime = {.6f, .8f};
  dizzy.speed = {.3f, .5f};
  dizzy.shape = engine::ParticleShape::Circle;
  dizzy.radius = .45f;
  dizzy.gravity = {0, 0, 0};
  // In local space the stars move along with a player who is knocked about; in world space they
  // would be left behind. Gravity is zero for the same reason, to keep them level with the head.
  dizzy.space = engine::ParticleSpace::Local;
  dizzy.sprite = engine::ParticleSprite::Spark;
  dizzy.spin = {180, 360};
  dizzy.size = {.18f, .26f};
  dizzy.startColour = {1, .92f, .3f, 1};
  stars.Add<engine::ParticleSystem>(dizzy);
  stars.SetActive(false);

  // Ties health, attack and figure together, so it has to follow the creation of both controllers.
  auto& die = p.root.Add<tollmere::PlayerDieAction>();
  die.playerHpController = hp;
  die.playerAttackController = attack;
  die.player = p.player;
  die.playerMeshControl = p.player.playerMeshControl;
  die.sturnParticle = stars;

  engine::Object& barCanvas = WorldCanvas(scene, p.root, "Health Bar", BAR_AT, BAR_SIZE);
  engine::Object& bar = Stretched(scene, barCanvas, "Bar");
  auto& back = bar.Add<engine::Image>(engine::ImageSettings{.colour = {1, 1, 1, 1}});
  engine::Object& well = Stretched(scene, bar, "Well", 3);
  well.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0x3A2040)});
  engine::Object& fill = Stretched(scene, well, "Fill");
  fill.Get<engine::RectTransform>()->settings.pivot = {0, .5f};
  // With the pivot at its left end the fill must start half a well's width left of the centre:
  // -(96 - 6) / 2 = -45, where 6 is the well's margin on both sides. Scaled in x, it then shrinks
  // towards the left end and not towards the middle.
  fill.Get<engine::RectTransform>()->settings.position = {-(BAR_SIZE.x - 6) / 2, 0};
  fill.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0xF0444C)});
  // Sits on the canvas and not on the bar, because the bar starts inactive and a component on an
  // inactive object gets no updates.
  auto& gauge = barCanvas.Add<tollmere::PlayerHPGauge>();
  gauge.playerHpController = hp;
  gauge.hpBarBackgroundImages.push_back(back);
  gauge.hpBarImage = fill;
  gauge.bar = bar;
  bar.SetActive(false);

  // Fishing: the rod, its line and the catch's gauge.
  engine::Object& rodObject = scene.Create("Fishing Rod", &p.visual);
  engine::Object* rodLook = nullptr;
  Held(scene, rodObject, p.body, models.Cached("player-rod", Rod), rodLook);
  // A PlayerWeapon with nothing but a look: no collider, harvester or scanner is given to it, so
  // the rod can be brought out like an axe but carries no blow.
  auto& rod = rodObject.Add<tollmere::PlayerWeapon>();
  rod.weaponTransform = *rodLook;
  engine::Object& rodTip = scene.Create("Rod Tip", rodLook);
  // As a child of the look the tip shrinks with it: while the look is at scale zero, the tip
  // coincides with the hand.
  rodTip.SetLocalPosition(InHeld({0, ROD_LENGTH, 0}));
  // Under the root and not under the rod, so the arm's motion does not drag it along.
  engine::Object& lineTip = scene.Create("Line Tip", &p.root);
  engine::Object& lineObject = scene.Create("Fishing Line", &p.root);
  auto& line = lineObject.Add<engine::LineRenderer>();
  line.width = .025f;
  line.colour = {.95f, .95f, 1, .9f};

  auto& fishing = p.root.Add<tollmere::PlayerFishingController>();
  fishing.player = p.player;
  fishing.playerMover = p.root.Get<tollmere::PlayerMover>();
  fishing.playerMeshControl = p.player.playerMeshControl;
  fishing.fishingRod = rod;
  fishing.fishingLineRenderer = line;
  fishing.rodTip = rodTip;
  fishing.lineTip = lineTip;
  // Levels and reach get the same controller, so both work on one state of fishing.
  p.levels.fishingController = fishing;
  p.reach.fishingController = fishing;

  engine::Object& gaugeCanvas = WorldCanvas(scene, p.root, "Fishing Gauge", GAUGE_AT, GAUGE_SIZE);
  engine::Object& pop = Stretched(scene, gaugeCanvas, "Gauge");
  pop.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0x26305C)});
  engine::Object& track = Stretched(scene, pop, "Track", 3);
  track.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0xE8F4FF)});
  engine::Object& gaugeFill = scene.Create("Fill", &track);
  // Pinned to the track's left edge at full height and zero width: the gauge starts empty, and any
  // width given to it extends to the right.
  gaugeFill.Add<engine::RectTransform>(engine::RectSettings{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, .5f}, .size = {0, 0}});
  gaugeFill.Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0x38B0FF)});
  auto& fishGauge = gaugeCanvas.Add<tollmere::PlayerFishingGauge>();
  fishGauge.playerFishingController = fishing;
  fishGauge.gaugeTransform = gaugeFill;
  fishGauge.popped = pop;

  // During an invasion the character keeps out of zones and stops fishing.
  auto& defend = p.root.Add<tollmere::PlayerDefendModeHandler>();
  // The very collider and controller the player uses, so switching them here takes effect for the
  // whole character.
  defend.interactionCollider = p.player.interactionCollider;
  defend.fishingController = fishing;
}

}  // namespace content
