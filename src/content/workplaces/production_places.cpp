// The pond, the grill and the freezer as places of an island.
#include <fmt/format.h>

#include "content/effects/effects.h"
#include "content/eggs/egg_look.h"
#include "content/island/props.h"
#include "content/merchants/merchant_look.h"
#include "content/models/goods.h"
#include "content/models/palette.h"
#include "content/workplaces/work_place_parts.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/emitters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/beacon.h"
#include "game/goods/collect_handler.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_stocker.h"
#include "game/pets/pet_tasks.h"
#include "game/requirements/consume_controller.h"
#include "game/player/player.h"
#include "game/player/player_sensor.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/dragon_work_place_sequence_player.h"
#include "game/workplaces/grill.h"
#include "game/workplaces/pond.h"
#include "game/workplaces/showcase_grill.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;

constexpr float POND_RADIUS = 3;
constexpr float FISHING_MARKER = 2.2f;  // as wide as the other zones' rings
constexpr int POND_FISH = 10;  // more than any pond's table keeps in the water
constexpr float FISH_REST_DEPTH = .05f, FISH_WIGGLE = 25, FISH_WIGGLE_TIME = .45f;
constexpr int STATIONS = 3;  // a grill's slots at most
// Three grills stand in a row, their stones and bars small at phone size: coarser than the props around them.
constexpr float GRILL_DETAIL = .4f;

void AddWater(Kit& k) {
  // A rim of stones round clear water, deeper towards the middle.
  k.Lathe({}, {{POND_RADIUS + .25f, .02f}, {POND_RADIUS, .05f}, {0, .05f}}, {0x2B86D0, 0x74D4F4, .9f});
  k.Ring(16, [&](int i) { k.Box({0, .08f, POND_RADIUS + .15f}, {.32f, .13f, .22f}, .12f, i % 2 ? palette::Stone : 0xA8AEC4); });
}

void AddLeapingFish(Kit& k) {
  k.At({0, .25f, 0}, {-35, 0, 0}, 1.1f, [&] { AddGood(k, Good::Fish); });
}

void AddFreezerBox(Kit& k) {
  // An ice chest on feet, frost on its lid and a blue glow where it opens.
  k.Box({0, .6f, 0}, {1.2f, .55f, .8f}, .12f, {0x9CD8F0, 0xEAF8FF, .8f}).Facet();
  k.Box({0, 1.2f, 0}, {1.25f, .08f, .85f}, .06f, {0xD8F2FF, 0xFFFFFF, .9f});
  k.Both([&] { k.Box({1, .05f, .6f}, {.12f, .06f, .12f}, .04f, palette::Steel); });
  for (int i = 0; i < 5; i++) k.Ball({-.9f + i * .45f, 1.32f, float(i % 2) * .3f - .15f}, {.2f, .08f, .2f}, 0xFFFFFF);
}

// The water keeps the player on its bank.
void AddBank(PlaceBuild& b, engine::Object& root) {
  engine::Object& water = b.scene.Create("Water Wall", &root);
  water.SetLayer(engine::Layers::Get("Wall"));
  water.SetLocalPosition({0, .5f, 0});
  water.Add<engine::SphereCollider>(engine::SphereShape{.radius = POND_RADIUS - .4f});
}

bool BuildPond(PlaceBuild& b, const Place& place, std::string&) {
  auto parts = AddWorkPlace(b, place, "Pond", tollmere::DragonWorkPlaceType::Pond, tollmere::Goods::FISH,
                            {POND_RADIUS + 1.6f, 0, -1.2f}, {3, 1, 2});
  engine::Object& root = *parts.root;
  engine::Object& water = Put(b.scene, root, "Water", Model(b.models, "pond:water", AddWater));
  engine::Object& dressing = Put(b.scene, root, "Dressing",
                                 b.models.Cached("prop:pond-dressing", [] { return BuildProp(Prop::PondDressing, PROP_DETAIL); }));
  AddBank(b, root);
  auto& pond = root.Add<tollmere::Pond>();
  pond.dragonWorkPlaceType = tollmere::DragonWorkPlaceType::Pond;
  pond.stock = *parts.stock;
  pond.collectHandler = root.Get<tollmere::CollectHandler>();
  pond.inventoryCollector = parts.stockZone->Get<tollmere::InventoryCollector>();
  pond.playerSensor = AddSensor(b, root, {POND_RADIUS + 2.5f, 1, POND_RADIUS + 2});
  auto& petTasks = root.Add<tollmere::HarvestPetTaskProvider>();  // the pet fishes while the player is here
  petTasks.workPlace = pond;
  petTasks.playerSensor = pond.playerSensor;
  pond.fishId = tollmere::Goods::FISH;
  pond.fishUpVFXId = Fx::SPLASH;
  // The player fishes from the near bank: the zone lies along it, the line goes in a little off the shore.
  const vec3 bank{0, 0, -POND_RADIUS - .9f};
  root.Add<engine::BoxCollider>(engine::BoxShape{.size = {POND_RADIUS * 1.6f, 2, 1.8f}, .center = bank + vec3(0, 1, 0), .trigger = true});
  // Marked on the ground like every other zone, so the player sees where to stand.
  engine::Object& bankMark = Put(b.scene, root, "Fishing Marker", b.models.Cached("prop:marker-fishing", [] {
    Kit k(PROP_DETAIL);
    AddMarker(k, FISHING_MARKER);
    return k.Done();
  }));
  bankMark.SetLocalPosition(bank + vec3(0, .02f, 0));
  engine::Object& point = b.scene.Create("Fishing Point", &root);
  point.SetLocalPosition({0, 0, -POND_RADIUS + 1.2f});
  pond.fishingPoint = point;
  for (vec3 at : {vec3(POND_RADIUS + 1.2f, 0, .2f), vec3(POND_RADIUS + 2.2f, 0, .4f)}) {
    engine::Object& drop = b.scene.Create("Fish Drop", &root);
    drop.SetLocalPosition(at);
    pond.fishDropPositions.push_back(engine::Ref<engine::Object>(drop));
  }
  auto fishModel = Model(b.models, "pond:fish", AddLeapingFish);
  engine::Object& school = b.scene.Create("Fish", &root);
  auto& random = engine::Engine::Current().random;
  for (int i = 0; i < POND_FISH; i++) {
    engine::Object& f = b.scene.Create(fmt::format("Fish {}", i), &school);
    float angle = float(i) * 137.5f, r = (POND_RADIUS - .8f) * std::sqrt((float(i) + .5f) / POND_FISH);
    f.SetLocalPosition({r * std::sin(glm::radians(angle)), FISH_REST_DEPTH, r * std::cos(glm::radians(angle))});
    f.SetLocalEuler({0, angle + 90, 0});
    engine::Object& look = Put(b.scene, f, "Model", fishModel, true);
    // Risen fish wag in the water until they are caught.
    look.SetLocalEuler({0, -FISH_WIGGLE, 0});
    engine::Tween::LocalRotate(look, {0, FISH_WIGGLE, 0}, FISH_WIGGLE_TIME + random.Range(0.f, .2f))
        .Ease(engine::Ease::InOutQuad)
        .Loops(-1, engine::LoopType::Yoyo);
    pond.fish.push_back(engine::Ref<engine::Object>(f));
  }
  AddDragonSlots(b, root, tollmere::DragonWorkPlaceType::Pond,
                 {{-POND_RADIUS - 1.4f, 0, 2.2f}, {-POND_RADIUS - 1.4f, 0, -.6f}, {-POND_RADIUS - 1.4f, 0, -3.4f}}, {-2.4f, 0, 0});
  for (tollmere::DragonSlot* slot : root.GetAllInChildren<tollmere::DragonSlot>(true))
    slot->GetObject().SetLocalEuler({0, 90, 0});  // the dragons face the water
  auto& sequence = *root.Get<tollmere::DragonWorkPlaceSequencePlayer>();
  sequence.group2 = {engine::Ref<engine::Object>(water), engine::Ref<engine::Object>(dressing), engine::Ref<engine::Object>(bankMark)};
  return true;
}

// A grill or a freezer: an input stock the player fills, stations in a row for its dragons, an output stock.
struct ConverterLook {
  const char* name;
  tollmere::DragonWorkPlaceType type;
  int in, out;
  int vfx;
  Prop station;     // drawn at each station; the freezer draws its chest instead
  bool chest;
};

bool BuildConverter(PlaceBuild& b, const Place& place, const ConverterLook& look) {
  // The work place's own stock is the output: what it makes is what it is known for.
  auto parts = AddWorkPlace(b, place, look.name, look.type, look.out, {0, 0, 0}, {3, 1, 2});
  engine::Object& root = *parts.root;
  engine::Object& row = b.scene.Create("Stations", &root);
  row.SetLocalPosition({-2.7f, 0, 1.6f});
  auto& grill = root.Add<tollmere::Grill>();
  grill.pig = look.in;
  grill.pigBBQ = look.out;
  grill.cookVFXId = look.vfx;
  grill.postStock = *parts.stock;
  grill.postStockCollector = parts.stockZone->Get<tollmere::InventoryCollector>();
  // The output stock rides along the row as it grows.
  engine::Object& post = parts.stock->GetObject();
  post.SetParent(&row, false);
  post.SetLocalPosition({tollmere::GrillSlotExpander::StockX(1), 0, 0});
  parts.stockZone->SetParent(&post, false);
  parts.stockZone->SetLocalPosition({0, 0, -1.9f});
  auto& expander = root.Add<tollmere::GrillSlotExpander>();
  expander.postStockTransform = post;
  auto stationModel = look.chest ? Model(b.models, "freezer:chest", AddFreezerBox)
                                 : b.models.Cached("prop:work-grill:row", [] { return BuildProp(Prop::Grill, GRILL_DETAIL); });
  for (int i = 0; i < STATIONS; i++) {
    engine::Object& station = b.scene.Create(fmt::format("Station {}", i), &row);
    station.SetLocalPosition({float(i) * tollmere::GrillSlotExpander::GRILL_WIDTH, 0, 0});
    Put(b.scene, station, "Model", stationModel, true);
    engine::Object& fire = b.scene.Create("Fire Point", &station);
    fire.SetLocalPosition({0, look.chest ? 1.45f : 1.6f, 0});
    grill.stationFirePoints.push_back(engine::Ref<engine::Object>(fire));
    // Its dragon sits behind it, facing it, with the nest's zone further back.
    AddDragonSlots(b, station, look.type, {{0, 0, 2.4f}}, {0, 0, -2.2f});
    for (tollmere::DragonSlot* slot : station.GetAllInChildren<tollmere::DragonSlot>(true))
      slot->GetObject().SetLocalEuler({0, 180, 0});
  }
  auto& pre = AddStock(b, root, {-5.4f, 0, 0}, {3, 1, 2});
  grill.preStock = pre;
  engine::Object& zone = AddGoodsZone(b, root, {-5.4f, 0, -1.9f}, ZoneFlow::IntoStock);
  grill.preStockStocker = zone.Get<tollmere::InventoryStocker>();
  grill.beaconTransform = zone;
  auto& sequence = *root.Get<tollmere::DragonWorkPlaceSequencePlayer>();
  sequence.group2 = {engine::Ref<engine::Object>(row), engine::Ref<engine::Object>(pre.GetObject())};
  return true;
}

// The showcase's grill: one big fire pit the player pays raw goods onto, a fire dragon behind it, and the
// grilled goods flying back into the bag.
bool BuildShowcaseGrill(PlaceBuild& b, const Place& place) {
  auto parts = AddWorkPlace(b, place, "Grill", tollmere::DragonWorkPlaceType::Grill, tollmere::Goods::ROAST,
                            {0, 0, 0}, {3, 1, 2});
  engine::Object& root = *parts.root;
  // Nothing is stocked here: the goods go straight to the bag.
  parts.stock->GetObject().SetActive(false);
  parts.stockZone->SetActive(false);
  engine::Object& pit = b.scene.Create("Fire Pit", &root);
  pit.SetLocalScale(1.6f);
  Put(b.scene, pit, "Model", b.models.Cached("prop:work-grill", [] { return BuildProp(Prop::Grill, PROP_DETAIL); }), true);
  engine::Object& flames = b.scene.Create("Fire", &root);
  flames.SetLocalPosition({0, 1.2f, 0});
  engine::ParticleSettings fire = engine::Emitters::Fire();
  fire.playOnEnable = false;
  fire.rate *= 3;
  fire.radius = 1.4f;
  auto& fireParticle = flames.Add<engine::ParticleSystem>(fire);
  AddDragonSlots(b, root, tollmere::DragonWorkPlaceType::Grill, {{0, 0, 3.2f}}, {2.6f, 0, 3.2f});
  for (tollmere::DragonSlot* slot : root.GetAllInChildren<tollmere::DragonSlot>(true))
    slot->GetObject().SetLocalEuler({0, 180, 0});

  auto& grill = root.Add<tollmere::Grill_Ad>();
  grill.ingredientCollectableIds = {tollmere::Goods::PIG, tollmere::Goods::FISH};
  grill.resultCollectableIds = {tollmere::Goods::ROAST, tollmere::Goods::FROZEN_FISH};
  grill.capacity = int(place.settings["capacity"].AsInt(8));
  grill.fireParticle = fireParticle;
  // The ring wakes once its paying loop is on it, or its beacon would hide it, waiting for an owner.
  engine::Object& paying = b.scene.Create("Paying", &root);
  paying.SetActive(false);
  PayingRing ring = AddPayingRing(b, paying, "Paying Zone", {0, 0, -3.4f});
  ring.controller->consumer = grill;
  grill.consumeController = *ring.controller;
  paying.SetActive(true);
  auto& sequence = *root.Get<tollmere::DragonWorkPlaceSequencePlayer>();
  sequence.group2 = {engine::Ref<engine::Object>(pit)};
  return true;
}

// keys: "showcase": true builds the showcase's grill, with "capacity" (goods on the fire at most, 8 unless given).
bool BuildGrill(PlaceBuild& b, const Place& place, std::string&) {
  if (place.settings["showcase"].AsBool(false)) return BuildShowcaseGrill(b, place);
  return BuildConverter(b, place, {"Grill", tollmere::DragonWorkPlaceType::Grill, tollmere::Goods::PIG,
                                   tollmere::Goods::ROAST, Fx::GRILL_FIRE, Prop::Grill, false});
}

bool BuildFreezer(PlaceBuild& b, const Place& place, std::string&) {
  return BuildConverter(b, place, {"Freezer", tollmere::DragonWorkPlaceType::Freezer, tollmere::Goods::FISH,
                                   tollmere::Goods::FROZEN_FISH, Fx::FROST, Prop::Grill, true});
}

}  // namespace

void RegisterProductionPlaces(PlaceBuilders& builders) {
  builders.Add("pond", BuildPond);
  builders.Add("grill", BuildGrill);
  builders.Add("freezer", BuildFreezer);
}

}  // namespace content
