/*
 * Builds the "ship" place: the ship with its deck point, hold and blocker, the paths it sails, the
 * player's walk to it, and the stock of goods waiting ashore. BuildShip works out default paths
 * from the anchorage and heading, lets the place's settings replace them, and then creates the
 * objects and wires them into the game's components. The paths are world positions on an object of
 * their own, so they stay put while the ship moves.
 */
#include <fmt/format.h>

#include <cmath>

#include "content/effects/effects.h"
#include "engine/di/container.h"  // the injectable components made here are injected through it
#include "content/island/props.h"
#include "content/models/model_library.h"
#include "content/places/place.h"
#include "content/stage/stage_moves.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/motion/waypoint_mover.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/beacon.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/world_head_start_stock.h"
#include "game/stage/ship_controller.h"
#include "game/stage/world_way_point_manager.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;

// The sea lies 1.25 below the grass; the hull rides in it so that the deck is level with the jetty.
constexpr float SHIP_Y = -.95f, DECK_Y = 1.05f;
// At this speed the default way in, about 26.8 units, takes about 6 seconds, and the default way
// out, about 43 units, about 9.5.
constexpr float SAIL_SPEED = 4.5f, SAIL_TURN = 70;  // units and degrees a second
constexpr float INCOMING_FROM = 26, DEPARTURE_TO = 30;
constexpr vec3 HOLD_AT{0, DECK_Y, -1.3f};  // the goods ride in the stern
constexpr float ZONE_RADIUS = 1.3f;

// Reads [3, -2] as (3, 0, -2). Fewer than two elements give the fallback, and the element types
// are not checked here, so Points checks them before it calls this.
vec3 Flat(const engine::Json& point, vec3 otherwise) {
  if (point.Size() < 2) return otherwise;
  return {point.At(0).AsFloat(), 0, point.At(1).AsFloat()};
}

// A list of [x, z] points under `key`, or `otherwise` when the entry has none.
bool Points(const Place& place, std::string_view key, std::vector<vec3>& out, std::string& error) {
  const engine::Json& list = place.settings[key];
  // A missing key counts as success and leaves the caller's default path in out.
  if (list.IsNull()) return true;
  // An empty list is refused because BuildShip takes the front or back of these paths.
  if (list.GetType() != engine::Json::Type::Array || list.Size() == 0) {
    error = fmt::format("{}: a list of [x, z] points", key);
    return false;
  }
  // The default goes only once the entry is known to hold a list; its points replace the default
  // rather than extend it.
  out.clear();
  for (const engine::Json& p : list.Elements()) {
    if (p.Size() != 2 || !p.At(0).IsNumber() || !p.At(1).IsNumber()) {
      error = fmt::format("{}: each point is [x, z]", key);
      return false;
    }
    out.push_back(Flat(p, vec3(0)));
  }
  return true;
}

engine::Object& Piece(engine::Scene& scene, engine::Object* parent, std::string name, ModelLibrary::Shared model,
                      bool outlined) {
  engine::Object& o = scene.Create(std::move(name), parent);
  o.Add<engine::MeshRenderer>(std::move(model)).outlined = outlined;
  return o;
}

// Where the goods of the ship wait on the island, with the zone where the player takes them.
void BuildHeadStartStock(PlaceBuild& build, vec3 at, float turn) {
  engine::Scene& scene = build.scene;
  engine::Object& root = scene.Create("Head Start Stock");
  root.SetPosition(at);
  root.SetLocalEuler({0, turn, 0});
  Piece(scene, &root, "Pallet", build.models.Cached("prop:Crate", [] { return BuildProp(Prop::Crate, PROP_DETAIL); }), false)
      .SetLocalScale(vec3(1.3f, .35f, 1.1f));
  // The slots hang from the root and not from the pallet, whose flattening scale would otherwise
  // squash the goods too.
  engine::Object& slots = scene.Create("Slots", &root);
  slots.SetLocalPosition({0, .45f, 0});
  // The layout has to exist before the stock, which is constructed with a pointer to it.
  auto& layout = root.Add<tollmere::WorkPlaceStockLayout>();
  layout.layoutParent = slots;
  layout.size = {3, 1, 2};
  layout.itemSize = {.8f, .6f, .8f};
  auto& stock = root.Add<tollmere::AlignedStock>(&layout);
  stock.SetCapacity(60);
  stock.stockSFXIds = {Sfx::COLLECT};
  root.Add<tollmere::WorldHeadStartStock>();

  engine::Object& zone = scene.Create("Zone", &root);
  zone.SetLayer(engine::Layers::Get("Beacon"));
  // As a trigger it senses the player without blocking the way.
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = ZONE_RADIUS, .center = {0, .5f, 0}, .trigger = true});
  // Keep the collector ahead of the beacon; the free-supply place keeps the same order so that the
  // zone finds its handler when it wakes.
  auto& collector = zone.Add<tollmere::InventoryCollector>();
  collector.findInventorySelf = true;
  auto& beacon = zone.Add<tollmere::Beacon>();
  engine::Object& marker = Piece(scene, &zone, "Marker", build.models.Cached("prop:Marker", [] { return BuildProp(Prop::Marker, PROP_DETAIL); }), false);
  marker.SetLocalPosition({0, .03f, 0});
  beacon.marker = marker.Get<engine::MeshRenderer>();
}

// The ship lies at `at`, its bow along `turn`. Its ways in and out and the player's walk to it are the entry's
// "incoming", "departure" and "walk"; without them it comes in from the open sea behind it and leaves to the side.
bool BuildShip(PlaceBuild& build, const Place& place, std::string& error) {
  engine::Scene& scene = build.scene;
  vec3 anchorage = place.at;
  float yaw = glm::radians(place.turn);
  // With a turn of 0 the bow is +z and the side is +x; with 90 they are +x and -z.
  vec3 bow{std::sin(yaw), 0, std::cos(yaw)}, side{bow.z, 0, -bow.x};

  // For an anchorage at the origin and a turn of 0 this runs (-6, -26), (-2, -13), (0, 0) in x and
  // z.
  std::vector<vec3> incoming{anchorage - bow * INCOMING_FROM - side * 6.f, anchorage - bow * (INCOMING_FROM / 2) - side * 2.f, anchorage};
  std::vector<vec3> departure{anchorage, anchorage + side * 5.f - bow * 3.f, anchorage + side * 12.f - bow * 14.f,
                              anchorage + side * DEPARTURE_TO - bow * DEPARTURE_TO};
  vec3 landing = anchorage + side * LEAP_DISTANCE;  // where the leap ashore comes down
  // The offset is along world z and does not turn with the ship, so a turned ship may need its own
  // "walk".
  std::vector<vec3> walk{landing + vec3(0, 0, 5), landing};
  // All the lists are checked before the first object is created, so a bad entry leaves nothing
  // half built in the scene.
  if (!Points(place, "incoming", incoming, error) || !Points(place, "departure", departure, error) ||
      !Points(place, "walk", walk, error))
    return false;
  // Both routes must meet the anchorage, where the ship lies. Compare before the loop below: once
  // the heights are set to SHIP_Y, a point equal to the anchorage would no longer match it.
  if (incoming.back() != anchorage) incoming.push_back(anchorage);
  if (departure.front() != anchorage) departure.insert(departure.begin(), anchorage);
  for (auto* path : {&incoming, &departure})
    for (vec3& p : *path) p.y = SHIP_Y;
  // The default follows the end of the walk, so an entry that moves the walk moves the goods with
  // it unless it also gives "stock".
  vec3 stockAt = Flat(place.settings["stock"], walk.back() + vec3(2, 0, 1.5f));

  engine::Object& paths = scene.Create("World Way Points");
  auto& wayPoints = paths.Add<tollmere::WorldWayPointManager>();
  wayPoints.playerOutroPath = walk;
  wayPoints.shipIncomingPath = incoming;
  wayPoints.shipDeparturePath = departure;

  engine::Object& ship = scene.Create("Ship");
  ship.SetPosition({anchorage.x, SHIP_Y, anchorage.z});
  ship.SetLocalEuler({0, place.turn, 0});
  Piece(scene, &ship, "Hull", build.models.Cached("prop:Ship", [] { return BuildProp(Prop::Ship, PROP_DETAIL); }), true);
  engine::Object& deck = scene.Create("Deck Point", &ship);
  // In the world the deck is at -.95 + 1.05 = .1, which equals LEAP_DROP: the leap ashore comes
  // down to height 0 and the leap aboard ends level with the deck. Change these heights together.
  deck.SetLocalPosition({0, DECK_Y, .4f});
  engine::Object& hold = scene.Create("Hold", &ship);
  hold.SetLocalPosition(HOLD_AT);
  engine::Object& holdSlots = scene.Create("Slots", &hold);
  auto& holdLayout = hold.Add<tollmere::WorkPlaceStockLayout>();
  holdLayout.layoutParent = holdSlots;
  holdLayout.size = {3, 1, 2};
  holdLayout.itemSize = {.7f, .55f, .7f};
  auto& holdStock = hold.Add<tollmere::AlignedStock>(&holdLayout);
  holdStock.SetCapacity(60);
  // The blocker is a child of the ship and sails with it. Its box reaches from the ship's origin
  // to 3 above it, and the controller is given the collider below.
  engine::Object& blocker = scene.Create("Blocker", &ship);
  blocker.SetLayer(engine::Layers::Get("Wall"));
  auto& block = blocker.Add<engine::BoxCollider>(engine::BoxShape{.size = {3.2f, 3, 6.6f}, .center = {0, 1.5f, 0}});

  auto& mover = ship.Add<engine::WaypointMover>(
      engine::WaypointMoverSettings{.speed = SAIL_SPEED, .facing = engine::Facing::Horizontal, .turnSpeed = SAIL_TURN});
  auto& controller = ship.Add<tollmere::ShipController>();
  controller.shipPlayerPoint = deck;
  controller.shipMove = mover;
  controller.shipStock = holdStock;
  controller.blockCollider = block;

  BuildHeadStartStock(build, stockAt, 0);
  return true;
}

}  // namespace

void RegisterStagePlaces(PlaceBuilders& builders) { builders.Add("ship", BuildShip); }

}  // namespace content
