// The free-supply spot: a round landing pad where the delivering dragon drops its goods, the sign-post beside it
// with the bubble of the bundle on offer over it, the ring where the player stops to be offered the bundle with
// its free or video badge, and the ring where the player takes the dropped goods.
#include <cmath>

#include "content/clips/clips.h"
#include "content/effects/effects.h"
#include "content/island/props.h"
#include "content/merchants/merchant_look.h"
#include "content/merchants/requirements_panel.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/camera/impulse_source.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/mesh/kit.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/beacon.h"
#include "game/goods/inventory_collector.h"
#include "game/requirements/requirements_ui.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_sequence_handler.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;

constexpr float PAD_RADIUS = 1.7f, PAD_HEIGHT = .22f;
constexpr float ZONE_RADIUS = 1.2f, MARKER_SIZE = 2.4f;
constexpr vec3 OFFER_ZONE_AT{1.7f, 0, 2.7f};   // in front, on the player's side
constexpr vec3 COLLECT_ZONE_AT{-1.7f, 0, 2.7f};
constexpr vec3 POST_AT{2.1f, 0, -.4f};
constexpr vec3 DROP_AT{0, 3.2f, 0};  // under the dragon's pass
constexpr glm::ivec3 STOCK_SIZE{3, 1, 3};
constexpr vec3 ITEM_SIZE{.72f, .62f, .72f};
constexpr float DRAGON_SCALE = .9f, DRAGON_AGE = .45f;
constexpr float BUBBLE_HEIGHT = 3.1f;  // the bubble's tip, just over the post's top

// The pad: a stone rim round a planked disc with a painted ring, where the goods land.
void AddPad(Kit& k) {
  k.Lathe({}, {{PAD_RADIUS, 0}, {PAD_RADIUS, PAD_HEIGHT}, {PAD_RADIUS - .15f, PAD_HEIGHT + .06f}, {0, PAD_HEIGHT + .06f}},
          palette::Stone, 28);
  k.Lathe({0, .01f, 0}, {{PAD_RADIUS - .2f, PAD_HEIGHT + .04f}, {PAD_RADIUS - .25f, PAD_HEIGHT + .1f}, {0, PAD_HEIGHT + .1f}},
          palette::Plank, 28);
  k.Hoop({0, PAD_HEIGHT + .11f, 0}, PAD_RADIUS - .55f, .07f, {0xF29A12, 0xFFE04A, .5f});
  for (float a : {45.f, 135.f, 225.f, 315.f}) {
    float r = glm::radians(a);
    k.Ball({std::sin(r) * (PAD_RADIUS - .05f), PAD_HEIGHT + .1f, std::cos(r) * (PAD_RADIUS - .05f)}, .14f,
           {0xD82C40, 0xFF5A50, .3f});  // the landing lights
  }
}

// A post with a board that carries a crate hanging from a small parachute: a supply drop at a glance.
void AddSignPost(Kit& k) {
  k.Tube({{{0, 0, 0}, .11f}, {{0, 2.5f, 0}, .09f}}, palette::Wood);
  k.Box({0, 2.1f, .1f}, {.55f, .34f, .05f}, .04f, palette::Plank);
  k.At({0, 2.02f, .18f}, {0, 0, 0}, .32f, [&] { AddCrate(k); });
  k.Ball({0, 2.55f, .18f}, {.42f, .2f, .42f}, {0x2888F0, 0x62D0FF, .3f});  // the parachute
  for (float x : {-.3f, .3f}) k.Tube({{{x, 2.48f, .18f}, .015f}, {{x * .5f, 2.3f, .18f}, .015f}}, palette::Ivory);
}

// A crate strapped under the dragon's belly: what it brings.
void AddCargo(Kit& k) {
  AddCrate(k);
  k.Box({0, .25f, 0}, {.52f, .05f, .52f}, .02f, palette::Leather);
}

// Flies the dragon's model over the pad while the dragon is shown: in from behind and high, low over the pad at
// the middle of its time, and away to the other side.
class SupplyDragonFlight : public engine::Component {
 public:
  static constexpr vec3 FROM{-13, 9, -12}, OVER{0, 4.3f, 0}, TO{13, 10, 12};

  engine::Ref<engine::Object> body;
  float seconds = tollmere::FreeSupplySequenceHandler::DRAGON_TIME;

  void OnEnable() override {
    time_ = 0;
    Place();
  }
  void Update() override {
    time_ += engine::Time::Delta();
    Place();
  }

 private:
  void Place() {
    engine::Object* b = body.Get();
    if (!b) return;
    float t = std::clamp(time_ / seconds, 0.f, 1.f);
    // Through OVER at t = 0.5: a quadratic curve whose control point pulls it there.
    vec3 control = 2.f * OVER - .5f * (FROM + TO);
    vec3 at = (1 - t) * (1 - t) * FROM + 2 * (1 - t) * t * control + t * t * TO;
    vec3 heading = 2 * (1 - t) * (control - FROM) + 2 * t * (TO - control);
    b->SetLocalPosition(at);
    b->SetLocalEuler({0, glm::degrees(std::atan2(heading.x, heading.z)), 0});
  }
  float time_ = 0;
};

std::shared_ptr<const engine::AnimatorController> FlapMoves() {
  static const auto moves = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Fly", .clip = engine::Clip::FromFunction(clips::FLAP_SECONDS, true, [](float t, engine::Pose& p) {
                             clips::Flap(t, p);
                             clips::TipHead(p, clips::HEAD_TIP);
                           })});
    c->layers.push_back(std::move(base));
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return moves;
}

engine::Object& Piece(PlaceBuild& b, engine::Object& parent, std::string name, ModelLibrary::Shared model,
                      bool outlined = false) {
  engine::Object& o = b.scene.Create(std::move(name), &parent);
  o.Add<engine::MeshRenderer>(std::move(model)).outlined = outlined;
  return o;
}

ModelLibrary::Shared Recipe(PlaceBuild& b, const char* key, void (*add)(Kit&)) {
  return b.models.Cached(key, [add] {
    Kit k(PROP_DETAIL);
    add(k);
    return k.Done();
  });
}

engine::Object& Ring(PlaceBuild& b, engine::Object& parent, std::string name, vec3 at) {
  engine::Object& zone = b.scene.Create(std::move(name), &parent);
  zone.SetLocalPosition(at);
  zone.SetLayer(engine::Layers::Get("Beacon"));
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = ZONE_RADIUS, .trigger = true});
  Piece(b, zone, "Marker", b.models.Cached("prop:marker-supply", [] {
          Kit k(PROP_DETAIL);
          AddMarker(k, MARKER_SIZE);
          return k.Done();
        })).SetLocalPosition({0, .03f, 0});
  return zone;
}

// The delivering dragon: hidden between drops, its look flies it over the pad with a crate under it.
engine::Object& AddDeliveringDragon(PlaceBuild& b, engine::Object& root) {
  engine::Object& dragon = b.scene.Create("Supply Dragon", &root);
  engine::Object& flight = b.scene.Create("Flight", &dragon);
  engine::Object& model = b.scene.Create("Model", &flight);
  model.SetLocalScale(DRAGON_SCALE);
  auto [body, animator] = AddAnimatedLook(model, b.models.Dragon(DragonKind::Frost, DRAGON_AGE, Outfit::Scarf), FlapMoves());
  animator.Play("Fly");
  Piece(b, flight, "Cargo", Recipe(b, "prop:supply-cargo", AddCargo), true).SetLocalPosition({0, -.55f, 0});
  auto& look = dragon.Add<SupplyDragonFlight>();
  look.body = flight;
  dragon.SetActive(false);
  return dragon;
}

// The badge over the offer ring: "FREE" while the first bundle is still free, a video mark after.
void AddBadges(engine::Object& offerZone, tollmere::FreeSupplyRVFirer& spot) {
  engine::Object& sign = WorldSign(offerZone, "Offer Badge", {0, 1.7f, 0}, {220, 90});
  engine::Object& free = hud::PanelAt(sign, hud::CENTRE, {0, 0}, {200, 80}, styles::GREEN, "Free");
  hud::Label(free, hud::CENTRE, {0, -3}, "FREE", 46);
  engine::Object& ad = hud::PanelAt(sign, hud::CENTRE, {0, 0}, {200, 80}, styles::AMBER, "Video");
  hud::Label(ad, hud::CENTRE, {0, -3}, "VIDEO", 42);
  spot.freeIcon = free;
  spot.adIcon = ad;
}

bool BuildFreeSupply(PlaceBuild& b, const Place& place, std::string&) {
  engine::Object& root = b.scene.Create("Free Supply");
  root.SetLocalPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});

  engine::Object& pad = Piece(b, root, "Pad", Recipe(b, "prop:supply-pad", AddPad));
  pad.Add<engine::BoxCollider>(engine::BoxShape{.size = {PAD_RADIUS * 1.6f, .5f, PAD_RADIUS * 1.6f}, .center = {0, .25f, 0}});
  engine::Object& post = Piece(b, root, "Sign Post", Recipe(b, "prop:supply-post", AddSignPost), true);
  post.SetLocalPosition(POST_AT);

  // The goods stand on the pad in rows and layers.
  engine::Object& stockObject = b.scene.Create("Stock", &root);
  stockObject.SetLocalPosition({0, PAD_HEIGHT + .12f, 0});
  engine::Object& goods = b.scene.Create("Goods", &stockObject);
  auto& layout = stockObject.Add<tollmere::WorkPlaceStockLayout>();
  layout.size = STOCK_SIZE;
  layout.itemSize = ITEM_SIZE;
  layout.layoutParent = goods;
  auto& stock = stockObject.Add<tollmere::AlignedStock>(&layout);
  stock.stockSFXIds = {Sfx::COLLECT};
  stock.SetIsInfinite(true);  // a bundle always fits

  engine::Object& collect = Ring(b, root, "Collect Zone", COLLECT_ZONE_AT);
  // The handler goes on first: the zone adopts it when it wakes.
  collect.Add<tollmere::InventoryCollector>().SetInventory(stock);
  collect.Add<tollmere::Beacon>().marker = collect.Find("Marker")->Get<engine::MeshRenderer>();

  engine::Object& offer = Ring(b, root, "Offer Zone", OFFER_ZONE_AT);
  auto& beacon = offer.Add<tollmere::Beacon>();
  beacon.marker = offer.Find("Marker")->Get<engine::MeshRenderer>();
  beacon.emphasizeObject = offer.Find("Marker");

  engine::Object& drop = b.scene.Create("Drop Point", &root);
  drop.SetLocalPosition(DROP_AT);

  auto& spot = root.Add<tollmere::FreeSupplyRVFirer>();
  spot.beacon = beacon;
  // Over the post, clear of the goods on the pad.
  spot.bubble = AddRequirementsPanel(post, {.offset = {0, BUBBLE_HEIGHT, 0}, .rows = 3});
  spot.appearVFXId = Fx::SPARKLES;
  spot.appearSFXId = Sfx::APPEAR;
  AddBadges(offer, spot);

  auto& handler = root.Add<tollmere::FreeSupplySequenceHandler>();
  handler.impulse = root.Add<engine::ImpulseSource>();
  handler.dragonObject = AddDeliveringDragon(b, root);
  handler.dropPoint = drop;
  handler.freeSupplyStock = stock;

  LetPointersThrough(root);
  return true;
}

}  // namespace

void RegisterSupplyPlaces(PlaceBuilders& builders) { builders.Add("free_supply", BuildFreeSupply); }

}  // namespace content
