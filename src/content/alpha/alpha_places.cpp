#include <glm/glm.hpp>

#include "content/alpha/alpha_look.h"
#include "content/effects/effects.h"
#include "content/island/props.h"
#include "content/models/model_library.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_camera.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/alpha/alpha_dragon_requirement_bubble.h"
#include "game/goods/beacon.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"

namespace content {
namespace {

// The nest is 6.2 across; the dragon sits in its straw and is fed from a ring in front of it.
constexpr float NEST_TOP = .55f, NEST_RADIUS = 3, NEST_WALL = 8;
constexpr float FEED_AHEAD = 4.9f, FEED_RADIUS = 1.3f, FEED_RING = 2.4f;
constexpr float CAMERA_ZONE_RADIUS = 6;
constexpr float BADGE_WIDTH = 130, BADGE_HEIGHT = 52, BADGE_WORDS = 32;
constexpr float REWARD_WORDS = 22, REWARD_TOP = 58, REWARD_ROW = 52, REWARD_ICON = 82, BUBBLE_INNER = 216;

std::shared_ptr<const engine::Model> Prop(ModelLibrary& models, const char* key, content::Prop p) {
  return models.Cached(key, [p] { return BuildProp(p, PROP_DETAIL); });
}

// The ring the player stands on to feed the dragon: it pays the bag's goods in one after the other.
tollmere::Beacon& AddFeedingZone(PlaceBuild& b, engine::Object& root, tollmere::AlphaDragon& dragon) {
  engine::Object& zone = b.scene.Create("Feeding Zone", &root);
  zone.SetActive(false);
  zone.SetLocalPosition({0, 0, FEED_AHEAD});
  zone.SetLayer(engine::Layers::Get("Beacon"));
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = FEED_RADIUS, .trigger = true});
  engine::Object& ring = b.scene.Create("Marker", &zone);
  ring.Add<engine::MeshRenderer>(b.models.Cached("prop:marker-alpha", [] {
    engine::Kit k(PROP_DETAIL);
    AddMarker(k, FEED_RING);
    return k.Done();
  }));
  auto& payer = zone.Add<tollmere::ConsumeController>();
  payer.consumer = dragon;
  auto& beacon = zone.Add<tollmere::Beacon>();
  beacon.marker = ring.Get<engine::MeshRenderer>();
  beacon.emphasizeObject = ring;
  zone.SetActive(true);
  return beacon;
}

// The level the bubble's goods lead to, in an amber badge on its top, and what that level brings below it.
tollmere::AlphaDragonRequirementBubble& DressBubble(tollmere::RequirementsUI& ui,
                                                   tollmere::AlphaDragonEvolutionHandler& evolution) {
  engine::Object& panel = ui.panel ? ui.panel->GetObject() : ui.GetObject();
  engine::Object& badge = hud::PanelAt(panel, hud::TOP, {0, 0}, {BADGE_WIDTH, BADGE_HEIGHT}, styles::AMBER, "Level");
  engine::Text& level = hud::Label(badge, hud::CENTRE, {0, -2}, "Lv.1", BADGE_WORDS);
  // Under the badge, in the room the bubble makes at its top when the level brings something.
  engine::Object& reward = hud::Put(panel, hud::TOP, {0, REWARD_TOP}, {BUBBLE_INNER, REWARD_ROW}, "Reward");
  engine::Object& point = hud::Put(reward, {0, .5f}, {REWARD_ICON / 2, 0}, {REWARD_ICON, REWARD_ROW}, "Reward Icon Point");
  engine::Text& words =
      hud::Ink(hud::Label(reward, {1, .5f}, {-(BUBBLE_INNER - REWARD_ICON) / 2, 0}, "", REWARD_WORDS));
  words.GetObject().Get<engine::RectTransform>()->settings.size.x = BUBBLE_INNER - REWARD_ICON;
  auto& bubble = ui.GetObject().Add<tollmere::AlphaDragonRequirementBubble>();
  bubble.alphaDragonEvolutionHandler = evolution;
  bubble.requirementsUI = ui;
  bubble.levelText = level;
  bubble.levelFormat = "Lv.{level}";
  bubble.rewardText = words;
  bubble.levelUpResultImagePoint = point;
  bubble.rewardPadding = REWARD_ROW + 10;
  return bubble;
}

bool BuildAlphaDragon(PlaceBuild& b, const Place& place, std::string&) {
  engine::Object& root = b.scene.Create("Alpha Dragon");
  root.SetActive(false);  // every part is linked before anything wakes
  root.SetPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});

  engine::Object& nest = b.scene.Create("Nest", &root);
  nest.Add<engine::MeshRenderer>(Prop(b.models, "prop:Nest", Prop::Nest));
  // Nobody walks into the dragon: the stone rim stops the player at the feeding ring.
  nest.SetLayer(engine::Layers::Get("Wall"));
  nest.Add<engine::CapsuleCollider>(
      engine::CapsuleShape{.radius = NEST_RADIUS, .height = NEST_WALL, .center = {0, NEST_WALL / 2, 0}});

  auto& handler = root.Add<tollmere::RequirementHandler>();
  auto& dragon = root.Add<tollmere::AlphaDragon>();
  dragon.requirementHandler = handler;
  dragon.keepFeedingAfterEvolution = true;  // a player who waits on the ring through a level-up pays on
  dragon.eatFXId = Fx::HEARTS;

  engine::Object& models = b.scene.Create("Models", &root);
  models.SetLocalPosition({0, NEST_TOP, 0});
  auto& evolution = models.Add<tollmere::AlphaDragonEvolutionHandler>();

  tollmere::Beacon& beacon = AddFeedingZone(b, root, dragon);
  dragon.beacon = beacon;

  engine::Object& camera = b.scene.Create("Camera Zone", &root);
  camera.SetLocalPosition({0, 0, FEED_AHEAD});
  camera.SetLayer(engine::Layers::Get("Beacon"));
  camera.Add<engine::SphereCollider>(engine::SphereShape{.radius = CAMERA_ZONE_RADIUS, .trigger = true});
  camera.Add<tollmere::AlphaDragonCameraController>();

  tollmere::RequirementsUI& ui = BuildRequirementBubble(b.scene, root, "Requirement Bubble");
  DressBubble(ui, evolution);

  auto& controller = root.Add<tollmere::AlphaDragonController>();
  controller.alphaDragon = dragon;
  controller.alphaDragonEvolutionHandler = evolution;
  controller.requirementHandler = handler;
  controller.requirementsUI = ui;
  controller.alphaDragonBeacon = beacon;
  controller.index = place.index;
  root.SetActive(true);
  return true;
}

}  // namespace

void RegisterAlphaPlaces(PlaceBuilders& builders) {
  RegisterAlphaDragonModels(engine::Engine::Current().Service<engine::Resources>());
  builders.Add("alpha_dragon", BuildAlphaDragon);
}

}  // namespace content
