/*
 * Builds the fruit farm and the pig barn, and holds the pieces that work places share: cached
 * models, goods zones, stocks, player sensors and the root that ties them together. A builder
 * calls AddWorkPlace first, then adds its own component to the returned root and wires it to the
 * stock, collector, handler and sensor, reading components that AddWorkPlace has already put
 * there. Dragon slots follow, and the transporter comes last because it is made from the last
 * slot's worker. Meshes are fetched from the model library by string key, and one pig template is
 * kept in an engine service for the barns to share.
 */
#include <fmt/format.h>

#include "content/effects/effects.h"
#include "content/island/props.h"
#include "content/models/cast.h"
#include "content/models/goods.h"
#include "content/eggs/egg_look.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "content/workplaces/work_place_parts.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/beacon.h"
#include "game/goods/collect_handler.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_stocker.h"
#include "game/goods/stock_full_alert.h"
#include "game/pets/pet_tasks.h"
#include "game/player/player_sensor.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/dragon_work_place_sequence_player.h"
#include "game/workplaces/fruit_farm.h"
#include "game/workplaces/fruit_tree.h"
#include "game/workplaces/pig_barn.h"
#include "game/workplaces/prey.h"
#include "game/workplaces/prey_mover.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;
using Shared = ModelLibrary::Shared;

constexpr float PIG_MASS = 50, PIG_RADIUS = .55f, PIG_SPEED = 1.6f;
constexpr float TREE_RADIUS = .45f, TREE_HEIGHT = 2.4f;
// Every tree of a farm hangs five fruits, many farms in view at once: coarser than the props around them.
constexpr float HANGING_FRUIT_DETAIL = .3f;
// A dozen trees and more stand in view, each a score of leaf tubes that read as one crown at phone size.
constexpr float CANOPY_DETAIL = .4f;
// The marker is twice the trigger's radius, 2.2 against 1.1, so the ring on the ground shows where
// the trigger reaches. Change the two together.
constexpr float ZONE_RADIUS = 1.1f, MARKER_SIZE = 2.2f;
// Sets both how many trees each farm builds and how many points its largest layout has, so no tree
// is left without a point there.
constexpr int TREE_RESERVE = 14;  // the most trees a farm's table asks for
constexpr float TREE_SPACING = 2.6f;
// The full sign stands this far above the top of the goods; its canvas is 1/64 world unit a canvas unit.
constexpr float FULL_SIGN_RAISE = 1.2f, FULL_SIGN_UNITS = 1 / 64.f;

// The canopy without its fruit: the fruit hangs apart so that a hit shows.
void AddCanopy(Kit& k) {
  // Each tube is a list of points with a radius at each, so the trunk thins from .36 at the ground
  // to .22 at the crown.
  k.Tube({{{0, 0, 0}, .36f}, {{.06f, .8f, 0}, .25f}, {{0, 2.2f, 0}, .22f}}, palette::Wood);
  // AddHangingFruit repeats this offset and tilt. If only one of them changes, the fruit drifts
  // away from the crown.
  k.At({0, 2.3f, 0}, {-12, 0, 0}, 1, [&] {
    // Six leaves stand 60 degrees apart, so a turn of 30 puts these long drooping ones between the
    // short upright ones of the next ring.
    k.At({}, {0, 30, 0}, 1, [&] {
      k.Ring(6, [&](int) {
        k.Tube({{{0, 0, 0}, .16f}, {{0, .22f, .65f}, .42f}, {{0, .06f, 1.25f}, .4f}, {{0, -.34f, 1.65f}, .12f}},
               {0x0C8450, 0x38C45C, .3f}, .45f);
      });
    });
    k.Ring(6, [&](int) {
      k.Tube({{{0, .15f, 0}, .12f}, {{0, .55f, .28f}, .27f}, {{0, .72f, .62f}, .12f}}, {0x20A050, 0x6CDC60, .3f}, .5f);
    });
    k.Ball({0, .5f, 0}, .2f, 0xFFE060);
  });
}

// Fruit round the crown: all six at full health, two once the tree is hurt.
void AddHangingFruit(Kit& k, bool full) {
  // The crown's own frame, as in AddCanopy, since the fruit is a separate mesh hung on the same
  // tree.
  k.At({0, 2.3f, 0}, {-12, 0, 0}, 1, [&] {
    k.Ring(6, [&](int i) {
      // Works on the six places 0 to 5. The full mesh leaves out place 3 and so has five fruits;
      // the hurt mesh keeps the places divisible by 3, which are 0 and 3.
      if (full ? i != 3 : i % 3 == 0) k.At({0, .14f, 1.1f}, {24, 0, 0}, .98f, [&] { AddGood(k, Good::Fruit); });
    });
  });
}

// Dizzy stars over a hurt pig.
void AddDizzy(Kit& k) {
  k.Ring(3, [&](int) { k.Ball({0, 1.45f, .35f}, .1f, {0xFFC820, 0xFFF07A, 1}); });
}

}  // namespace

// Wraps a plain drawing function as a cached model. Neither the function nor the detail is part of
// the key, so a key must stand for one pairing of the two. Because add is a function pointer, a
// lambda passed here cannot capture anything.
ModelLibrary::Shared Model(ModelLibrary& models, const std::string& key, void (*add)(engine::Kit&), float detail) {
  return models.Cached(key, [add, detail] {
    Kit k(detail);
    add(k);
    return k.Done();
  });
}

engine::Object& Put(engine::Scene& scene, engine::Object& parent, std::string name, ModelLibrary::Shared model, bool outlined) {
  engine::Object& o = scene.Create(std::move(name), &parent);
  // The renderer takes over this handle to the shared mesh, while the outline is set on the
  // renderer, so objects with the same mesh can differ in it.
  o.Add<engine::MeshRenderer>(std::move(model)).outlined = outlined;
  return o;
}

// Makes a trigger with a ring under it, and the flow picks which handler it gets. Callers fetch
// that handler from the returned zone, so an IntoBag zone has an InventoryCollector and no
// InventoryStocker, and an IntoStock zone the reverse.
engine::Object& AddGoodsZone(PlaceBuild& b, engine::Object& parent, vec3 at, ZoneFlow flow) {
  engine::Object& zone = b.scene.Create(flow == ZoneFlow::IntoBag ? "Stock Zone" : "Input Zone", &parent);
  zone.SetLocalPosition(at);
  zone.SetLayer(engine::Layers::Get("Beacon"));
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = ZONE_RADIUS, .trigger = true});
  // Both flows use the same key and so the same ring; a different look for one of them needs a key
  // of its own.
  auto marker = b.models.Cached("prop:marker-stock", [] {
    Kit k(PROP_DETAIL);
    AddMarker(k, MARKER_SIZE);
    return k.Done();
  });
  engine::Object& ring = Put(b.scene, zone, "Marker", marker);
  // The handler goes on first: a beacon that wakes without one hides itself, waiting for an owner to link it.
  if (flow == ZoneFlow::IntoBag)
    zone.Add<tollmere::InventoryCollector>();
  else
    zone.Add<tollmere::InventoryStocker>();
  zone.Add<tollmere::Beacon>().marker = ring.Get<engine::MeshRenderer>();
  return zone;
}

namespace {

// "FULL" over a stock that has no room left; the alert rises to the top of the goods as it comes up.
void AddFullAlert(PlaceBuild& b, engine::Object& stock) {
  // The alert component sits on this parent and the sign hangs below it, so the sign keeps its
  // raise when the parent moves.
  engine::Object& alert = b.scene.Create("Full Alert", &stock);
  engine::Object& sign = b.scene.Create("Full Sign", &alert);
  sign.SetLocalPosition({0, FULL_SIGN_RAISE, 0});
  // At 1/64 unit each, the sign's 220 by 84 canvas units come to about 3.4 by 1.3 in the world.
  sign.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World, .unitsPerPixel = FULL_SIGN_UNITS});
  sign.Add<engine::RectTransform>(engine::RectSettings{.size = {220, 84}});
  engine::Object& panel = hud::PanelAt(sign, hud::CENTRE, {0, 0}, {200, 76}, styles::RED, "Panel");
  hud::Label(panel, hud::CENTRE, {0, -3}, "FULL", 46);
  alert.Add<tollmere::StockFullAlert>().text = sign;
}

}  // namespace

// Builds a crate with the goods on a child object half a unit up, so that they are laid out above
// the stock's origin. Capacity is not set here; the caller or the game code decides it.
tollmere::AlignedStock& AddStock(PlaceBuild& b, engine::Object& parent, vec3 at, glm::ivec3 size) {
  engine::Object& o = b.scene.Create("Stock", &parent);
  o.SetLocalPosition(at);
  Put(b.scene, o, "Crate", b.models.Cached("prop:work-stock-crate", [] { return BuildProp(Prop::Crate, PROP_DETAIL); }));
  auto& layout = o.Add<tollmere::WorkPlaceStockLayout>();
  layout.size = size;
  layout.itemSize = {.8f, .8f, .8f};
  engine::Object& goods = b.scene.Create("Goods", &o);
  goods.SetLocalPosition({0, .5f, 0});
  layout.layoutParent = goods;
  // The stock is handed the layout by pointer, so the layout goes on the same object and has its
  // size and parent filled in first.
  auto& stock = o.Add<tollmere::AlignedStock>(&layout);
  stock.stockSFXIds = {Sfx::COLLECT};
  AddFullAlert(b, o);
  return stock;
}

tollmere::PlayerSensor& AddSensor(PlaceBuild& b, engine::Object& parent, vec3 half) {
  engine::Object& o = b.scene.Create("Player Sensor", &parent);
  o.SetLayer(engine::Layers::Get("Beacon"));
  // The caller gives half extents while the box wants full ones: {4.5, 1, 5} becomes 9 by 2 by 10.
  // With its centre at height 1, a half height of 1 makes the box stand on the ground.
  o.Add<engine::BoxCollider>(engine::BoxShape{.size = half * 2.f, .center = {0, 1, 0}, .trigger = true});
  return o.Add<tollmere::PlayerSensor>();
}

// Makes the part common to all kinds. The stock position is local to the root, so it turns with
// the place. The specific component, such as the farm or the barn, is left to the caller.
WorkPlaceParts AddWorkPlace(PlaceBuild& b, const Place& place, const char* name, tollmere::DragonWorkPlaceType type,
                            int good, vec3 stockAt, glm::ivec3 stockSize) {
  engine::Object& root = b.scene.Create(fmt::format("{} {}", name, place.index));
  root.SetLocalPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});
  auto& workPlace = root.Add<tollmere::DragonWorkPlace>();
  workPlace.workPlaceType = type;
  workPlace.collectableProduced = good;
  workPlace.appearSFXId = Sfx::APPEAR;
  workPlace.tutorialPoint = root;
  auto& stock = AddStock(b, root, stockAt, stockSize);
  workPlace.stock = stock;
  // The zone lies 1.9 in front of the stock along the root's own z axis, and the locked zone below
  // uses the same spot, so the player pays and later collects in one place.
  engine::Object& zone = AddGoodsZone(b, root, stockAt + vec3(0, 0, -1.9f), ZoneFlow::IntoBag);
  auto& sequence = root.Add<tollmere::DragonWorkPlaceSequencePlayer>();
  sequence.workPlaceStock = stock.GetObject();
  workPlace.sequencePlayer = sequence;
  // Builders look this up with root.Get when they wire their component, so it has to be on the
  // root before this function returns.
  root.Add<tollmere::CollectHandler>();
  // Where the player pays to unlock it; the alpha's zone settles on this object.
  engine::Object& locked = b.scene.Create("Locked Zone", &root);
  locked.SetLocalPosition(stockAt + vec3(0, 0, -1.9f));
  workPlace.lockedWorkPlaceZone = locked;
  // These are plain pointers to things that live in the scene; the struct owns none of them.
  return {&root, &workPlace, &stock, &zone};
}

namespace {

// Trees in rows of two facing the camera; a layout of n points.
std::vector<engine::Ref<engine::Object>> AddLayout(PlaceBuild& b, engine::Object& parent, int n) {
  engine::Object& o = b.scene.Create(fmt::format("Layout {}", n), &parent);
  std::vector<engine::Ref<engine::Object>> points;
  // Rounds up, so an odd count gets a last row with a single point.
  int rows = (n + 1) / 2;
  for (int i = 0; i < n; i++) {
    engine::Object& p = b.scene.Create(fmt::format("Point {}", i), &o);
    // Even points go left and odd ones right, and every second row shifts by .35 to break up the
    // grid. Points 0 and 1 are at x -1.3 and 1.3, points 2 and 3 at -.95 and 1.65.
    float x = (i % 2 ? .5f : -.5f) * TREE_SPACING + (i / 2 % 2 ? .35f : 0);
    // Centres the rows on the parent. Six points make three rows at z -2.21, 0 and 2.21.
    float z = (float(i / 2) - float(rows - 1) / 2) * TREE_SPACING * .85f;
    p.SetLocalPosition({x, 0, z});
    // Gives the points of a layout differing headings, wrapped to a full turn: point 8 gets 376 -
    // 360 = 16 degrees.
    p.SetLocalEuler({0, float(i * 47 % 360), 0});
    points.push_back(engine::Ref<engine::Object>(p));
  }
  return points;
}

// Sets no position, so a new tree starts at its parent's origin; the places come from the layouts'
// points.
tollmere::FruitTree& AddTree(PlaceBuild& b, engine::Object& parent, int i) {
  engine::Object& o = b.scene.Create(fmt::format("Fruit Tree {}", i), &parent);
  o.Add<engine::CapsuleCollider>(engine::CapsuleShape{.radius = TREE_RADIUS, .height = TREE_HEIGHT,
                                                       .center = {0, TREE_HEIGHT / 2, 0}});
  Put(b.scene, o, "Bed", b.models.Cached("prop:fruit-bed", [] { return BuildProp(Prop::FruitBed, PROP_DETAIL); }));
  // The fruit hangs under the canopy model and follows it when it moves, while the bed is a
  // sibling and stays put.
  engine::Object& model = Put(b.scene, o, "Model", Model(b.models, "fruit-tree:canopy", AddCanopy, CANOPY_DETAIL));
  engine::Object& fruit = b.scene.Create("Fruit", &model);
  engine::Object& full = Put(b.scene, fruit, "Full", Model(b.models, "fruit-tree:fruit-full", [](Kit& k) {
                               AddHangingFruit(k, true);
                             }, HANGING_FRUIT_DETAIL));
  engine::Object& hurt = Put(b.scene, fruit, "Hurt", Model(b.models, "fruit-tree:fruit-hurt", [](Kit& k) {
                               AddHangingFruit(k, false);
                             }, HANGING_FRUIT_DETAIL));
  // A tree starts at full health, so only the full mesh may show; with both active the fruits
  // would overlap.
  hurt.SetActive(false);
  auto& tree = o.Add<tollmere::FruitTree>();
  tree.fruitId = tollmere::Goods::FRUIT;
  tree.fruitObject = fruit;
  tree.collider = o.Get<engine::Collider>();
  tree.rendererTransform = model;
  tree.fullRenderer = full;
  tree.hurtRenderer = hurt;
  tree.hitVFXId = Fx::LEAVES;
  return tree;
}

bool BuildFruitFarm(PlaceBuild& b, const Place& place, std::string&) {
  auto parts = AddWorkPlace(b, place, "Fruit Farm", tollmere::DragonWorkPlaceType::DragonFruitFarm,
                            tollmere::Goods::FRUIT, {3.4f, 0, -2.2f}, {3, 1, 2});
  engine::Object& root = *parts.root;
  auto& farm = root.Add<tollmere::FruitFarm>();
  farm.dragonWorkPlaceType = tollmere::DragonWorkPlaceType::DragonFruitFarm;
  farm.stock = *parts.stock;
  farm.collectHandler = root.Get<tollmere::CollectHandler>();
  farm.stockCollector = parts.stockZone->Get<tollmere::InventoryCollector>();
  // Assigned before the pet's task provider, which copies it from the farm a few lines down.
  farm.playerSensor = AddSensor(b, root, {4.5f, 1, 5});
  auto& petTasks = root.Add<tollmere::HarvestPetTaskProvider>();  // the pet shoots the trees while the player is here
  petTasks.workPlace = farm;
  petTasks.playerSensor = farm.playerSensor;
  farm.layout_6 = AddLayout(b, root, 6);
  farm.layout_8 = AddLayout(b, root, 8);
  // This list gets all 14 points of the reserve, whatever the number in its name.
  farm.layout_10 = AddLayout(b, root, TREE_RESERVE);
  engine::Object& trees = b.scene.Create("Trees", &root);
  for (int i = 0; i < TREE_RESERVE; i++) farm.fruitTrees.push_back(AddTree(b, trees, i));
  AddDragonSlots(b, root, tollmere::DragonWorkPlaceType::DragonFruitFarm, {{-6.2f, 0, 3.2f}, {-6.2f, 0, 0}, {-6.2f, 0, -3.2f}}, {-2.6f, 0, 0});
  // Must follow AddDragonSlots: it takes the last slot in the tree and returns without a word if
  // there is no slot or no worker.
  DressTransporter(b, root, tollmere::Goods::FRUIT);
  return true;
}

// A pooled pig: a body that wanders the pen, dizzy stars while hurt.
struct PigTemplate {
  engine::Template make;
};

// Builds the template on the first call and returns the kept one afterwards. The barn stores the
// address of the result, so it has to live in the service and not in a local.
const engine::Template& PigPrefab(ModelLibrary& models) {
  auto& kept = engine::Engine::Current().Service<PigTemplate>();
  if (kept.make) return kept.make;
  Shared pig = models.Pig();
  Shared dizzy = models.Cached("pig:dizzy", [] {
    Kit k(PROP_DETAIL);
    AddDizzy(k);
    return k.Done();
  });
  // The meshes are captured by value, so the template holds its own handles after this function
  // has returned.
  kept.make = [pig, dizzy](engine::Object* parent) -> engine::Object& {
    // Without a parent the pig goes into the active scene, so there must be one at that moment.
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create("Pig", parent);
    o.SetLayer(engine::Layers::Get("Prey"));
    // Locking x and z keeps the pig upright when it is bumped, while it can still turn about the
    // vertical axis to change direction.
    auto& body = o.Add<engine::Rigidbody>(engine::BodySettings{
        .mass = PIG_MASS, .drag = 2, .interpolate = true, .freezeRotation = {.x = true, .z = true}});
    // Raised by its own radius, so the ball rests on the ground at the object's origin.
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = PIG_RADIUS, .center = {0, PIG_RADIUS, 0}});
    // The look is a child of the body, so the mover can be given it separately from the rigidbody;
    // the stars hang under it and move along.
    engine::Object& look = scene.Create("Model", &o);
    look.Add<engine::MeshRenderer>(pig).outlined = true;
    engine::Object& stars = scene.Create("Dizzy", &look);
    stars.Add<engine::MeshRenderer>(dizzy);
    stars.SetActive(false);
    auto& prey = o.Add<tollmere::Prey>();
    prey.collectableId = tollmere::Goods::PIG;
    prey.hitGameObjectGroup.gameObjects = {engine::Ref<engine::Object>(stars)};
    prey.hitVFXId = Fx::SMOKE;
    prey.hitSFXId = Sfx::PIG_HIT;
    prey.killSFXId = Sfx::PIG_SQUEAL;
    auto& mover = o.Add<tollmere::PreyMover>();
    mover.prey = prey;
    mover.speed = PIG_SPEED;
    mover.rigidbody = body;
    mover.rendererTransform = look;
    return o;
  };
  return kept.make;
}

// The fence the pigs keep inside: they turn at it; the player walks through its gaps.
void AddPenWalls(PlaceBuild& b, engine::Object& pen) {
  engine::Object& walls = b.scene.Create("Pen Walls", &pen);
  walls.SetLayer(engine::Layers::Get("PassableWall"));
  struct Side {
    vec3 at, size;
  };
  // The west side is open where the fence has its gap (z from -.4 to 1.7).
  for (Side s : {Side{{0, .5f, -3}, {7.6f, 1, .2f}}, Side{{0, .5f, 3}, {7.6f, 1, .2f}}, Side{{-3.8f, .5f, -1.7f}, {.2f, 1, 2.6f}},
                 Side{{-3.8f, .5f, 2.35f}, {.2f, 1, 1.3f}}, Side{{3.8f, .5f, 0}, {.2f, 1, 6}}}) {
    engine::Object& w = b.scene.Create("Wall", &walls);
    w.SetLayer(walls.Layer());
    w.SetLocalPosition(s.at);
    w.Add<engine::BoxCollider>(engine::BoxShape{.size = s.size});
  }
  engine::Object& gate = b.scene.Create("Gate", &walls);
  gate.SetLayer(walls.Layer());
  gate.SetLocalPosition({-3.8f, .5f, .65f});
  // As a trigger it reports contact without stopping a body, so the gap stays open to walk
  // through.
  gate.Add<engine::BoxCollider>(engine::BoxShape{.size = {.2f, 1, 2.1f}, .trigger = true});
}

bool BuildPigBarn(PlaceBuild& b, const Place& place, std::string&) {
  auto parts = AddWorkPlace(b, place, "Pig Barn", tollmere::DragonWorkPlaceType::PigBarn, tollmere::Goods::PIG,
                            {-3.2f, 0, -4.2f}, {3, 1, 2});
  engine::Object& root = *parts.root;
  engine::Object& pen = Put(b.scene, root, "Pen", b.models.Cached("prop:work-pen", [] { return BuildProp(Prop::Pen, PROP_DETAIL); }));
  engine::Object& barn = Put(b.scene, root, "Barn", b.models.Cached("prop:work-barn", [] { return BuildProp(Prop::Barn, PROP_DETAIL); }));
  barn.SetLocalPosition({2.2f, 0, 3.6f});
  barn.SetLocalEuler({0, 180, 0});
  barn.SetLocalScale(1.3f);
  // The walls and the spawn points below are children of the pen, so they share its place and are
  // shown or hidden with it.
  AddPenWalls(b, pen);
  auto& barnComponent = root.Add<tollmere::PigBarn>();
  barnComponent.dragonWorkPlaceType = tollmere::DragonWorkPlaceType::PigBarn;
  barnComponent.stock = *parts.stock;
  barnComponent.collectHandler = root.Get<tollmere::CollectHandler>();
  barnComponent.inventoryCollector = parts.stockZone->Get<tollmere::InventoryCollector>();
  barnComponent.playerSensor = AddSensor(b, root, {4.5f, 1, 4});
  auto& petTasks = root.Add<tollmere::HarvestPetTaskProvider>();  // the pet shoots the pigs while the player is here
  petTasks.workPlace = barnComponent;
  petTasks.playerSensor = barnComponent.playerSensor;
  barnComponent.pen = pen;
  // A pointer to the shared template, so all barns of one engine make their pigs from the same
  // one.
  barnComponent.pigPrefab = &PigPrefab(b.models);
  engine::Object& points = b.scene.Create("Spawn Points", &pen);
  // The points lie inside the walls, which stand at x 3.8 and z 3 either way, and slightly above
  // the ground. Their headings come from x: -2 gives -80 degrees, 2.2 gives 88.
  for (vec3 at : {vec3(-2, .1f, -1.2f), vec3(1.4f, .1f, .8f), vec3(-.6f, .1f, 1.6f), vec3(2.2f, .1f, -1.4f)}) {
    engine::Object& p = b.scene.Create("Point", &points);
    p.SetLocalPosition(at);
    p.SetLocalEuler({0, at.x * 40, 0});
    barnComponent.pigRegenPoints.push_back(engine::Ref<engine::Object>(p));
  }
  auto& sequence = *root.Get<tollmere::DragonWorkPlaceSequencePlayer>();
  // Set after both objects exist, on the sequence player that AddWorkPlace put on the root.
  sequence.group2 = {engine::Ref<engine::Object>(pen), engine::Ref<engine::Object>(barn)};
  AddDragonSlots(b, root, tollmere::DragonWorkPlaceType::PigBarn, {{-6.2f, 0, 2.6f}, {-6.2f, 0, -0.6f}, {-6.2f, 0, -3.8f}}, {-2.6f, 0, 0});
  DressTransporter(b, root, tollmere::Goods::PIG);
  return true;
}

}  // namespace

// The names are the keys a place is looked up by, so renaming one breaks the data that uses it.
// The pond, grill and freezer are added through the same call, so a caller needs only this one.
void RegisterWorkPlaces(PlaceBuilders& builders) {
  builders.Add("fruit_farm", BuildFruitFarm);
  builders.Add("pig_barn", BuildPigBarn);
  RegisterProductionPlaces(builders);
}

}  // namespace content
