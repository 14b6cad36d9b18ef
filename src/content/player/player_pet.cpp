#include "content/player/player_pet.h"

#include <glm/glm.hpp>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/foundation/util/scene_pieces.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/collect_handler.h"
#include "game/goods/linked_inventory.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_tasks.h"
#include "game/player/player_die_action.h"
#include "game/player/player_hp_controller.h"
#include "game/player/player_mover.h"

namespace content {
namespace {

constexpr glm::vec3 FOLLOW_AT{-1.3f, 1.6f, -1.4f};  // behind the left shoulder, at a flying height
constexpr float HUNT_RADIUS = 7;                    // how near a monster or creature must come to be hunted
constexpr float CARRY_SPACING = 0.35f;
constexpr int CARRY_COLUMN = 5;

// The hunt zone meets only creatures, so the work places' and the other zones that look for the player's
// colliders never take it for the player.
int HuntSensorLayer() {
  int sensor = engine::Layers::Get("PetSensor");
  int creature = engine::Layers::Get("Creature");
  for (int layer = 0; layer < engine::Layers::COUNT; layer++) engine::Layers::SetCollides(sensor, layer, layer == creature);
  return sensor;
}

}  // namespace

void AddPlayerPet(engine::Scene& scene, engine::Object& root) {
  engine::Object& point = scene.Create("Pet Following Point", &root);
  point.SetLocalPosition(FOLLOW_AT);

  auto& followee = root.Add<tollmere::PetFollowee>();
  followee.playerMover = root.Get<tollmere::PlayerMover>();
  followee.collectHandler = root.Get<tollmere::CollectHandler>();
  followee.playerBag = root.Get<tollmere::LinkedInventory>();
  followee.followingPoint = point;

  engine::Object& zone = scene.Create("Pet Hunt Zone", &root);
  zone.SetLayer(HuntSensorLayer());
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = HUNT_RADIUS, .center = {0, 0.5f, 0}, .trigger = true});
  auto& sensor = zone.Add<tollmere::ObjectLayerSensor>();
  sensor.targetLayerNames = {"Creature"};
  auto& hunt = root.Add<tollmere::PetHuntTaskProvider>();
  hunt.playerHpController = root.Get<tollmere::PlayerHpController>();
  hunt.playerDieAction = root.Get<tollmere::PlayerDieAction>();
  hunt.petFollowee = followee;
  hunt.objectLayerSensor = sensor;

  // The pet, made under the player so that it finds its followee; it detaches itself when it wakes.
  engine::Object& pet = scene.Create("Pet", &root);
  pet.SetLocalPosition(FOLLOW_AT);
  auto& body = pet.Add<engine::Rigidbody>(engine::BodySettings{
      .useGravity = false, .interpolate = true, .freezeRotation = {.x = true, .z = true}});
  engine::Object& model = scene.Create("Model", &pet);
  engine::Object& carried = scene.Create("Carried", &pet);
  carried.SetLocalPosition({0, 0.4f, -0.5f});
  auto& layout = carried.Add<tollmere::PlayerBagLayout>();
  layout.layoutParent = carried;
  layout.heightMax = CARRY_COLUMN;
  layout.sizeY = layout.sizeZ = CARRY_SPACING;
  auto& stock = carried.Add<tollmere::AlignedStock>(&layout);
  stock.SetCapacity(0);
  auto& dragon = pet.Add<tollmere::PetDragon>();
  dragon.rigidbody = body;
  dragon.rendererParent = model;
  dragon.petInventory = stock;

  auto& worry = root.Add<tollmere::PetDragonPlayerActionAdapter>();
  worry.playerDieAction = root.Get<tollmere::PlayerDieAction>();
  worry.petDragon = dragon;
}

}  // namespace content
