// The pet as the player's build places it: it leaves the player on waking, and its hunt zone notices monsters and
// creatures near the player without being taken for the player by the zones that look for it.
#include <gtest/gtest.h>

#include "content/models/model_library.h"
#include "content/player/player_figure.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_power_database.h"
#include "game/foundation/util/scene_pieces.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_tasks.h"
#include "game/player/player.h"
#include "game/player/player_sensor.h"

namespace content {
namespace {

// Makes a ball of radius 0.5 on the given layer. Being kinematic and without gravity it stays
// where it is put, so a test controls its distance from the player through SetPosition alone.
engine::Object& Ball(engine::Scene& world, const char* name, const char* layer, glm::vec3 at, bool trigger) {
  engine::Object& o = world.Create(name);
  o.SetLayer(engine::Layers::Get(layer));
  o.SetPosition(at);
  o.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .kinematic = true});
  o.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f, .trigger = trigger});
  return o;
}

TEST(PlayerPetTest, TheHuntZoneSeesCreaturesAndNoZoneTakesItForThePlayer) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World006");
  // Only level 0 of each type is needed, since this test never raises a level.
  tollmere::DatabaseCenter::Register(std::make_unique<tollmere::PlayerPowerDatabase>(
      tollmere::CSVReader::Read("type,level,value\n1,0,10\n2,0,6\n3,0,1.5\n")));
  tollmere::Player& player = BuildPlayerCharacter(world, engine.Service<ModelLibrary>());
  engine::Object& root = player.GetObject();
  // The scene has no ground, so the player is made kinematic to keep its place; the distances
  // below depend on it.
  root.Get<engine::Rigidbody>()->SetKinematic(true);
  auto* hunt = root.Get<tollmere::PetHuntTaskProvider>();
  ASSERT_NE(hunt, nullptr);
  ASSERT_NE(hunt->objectLayerSensor.Get(), nullptr);
  // The zone stands 4 away from the start, while the creature waits at 30, out of reach, so that
  // its later arrival is a change the sensor has to notice.
  engine::Object& zoneObject = Ball(world, "Work Place Zone", "Beacon", {0, 0, 4}, true);
  auto& zone = zoneObject.Add<tollmere::PlayerSensor>();
  engine::Object& creature = Ball(world, "Creature", "Creature", {0, 0, 30}, false);
  // Ten frames, 0.2 s, let the pet wake and leave its parent and let the physics report overlaps.
  for (int i = 0; i < 10; i++) engine.Frame(1 / 50.f);

  // Searched for in the whole scene, because by now the pet is no longer under the player's
  // object.
  auto* pet = world.FindComponent<tollmere::PetDragon>();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->GetObject().Parent(), nullptr) << "the pet flies on its own";
  EXPECT_EQ(pet->Followee, root.Get<tollmere::PetFollowee>());
  EXPECT_FALSE(zone.IsPlayerIn()) << "4 away: inside the hunt zone's reach, but the zone is not the player";
  // The same overlap seen from the other side: a zone on the Beacon layer must not count as a
  // target of the hunt.
  EXPECT_FALSE(hunt->objectLayerSensor->IsTargetIn);

  creature.SetPosition({0, 0, 5});
  for (int i = 0; i < 10; i++) engine.Frame(1 / 50.f);
  EXPECT_TRUE(hunt->objectLayerSensor->IsTargetIn) << "a creature near the player is noticed";
  EXPECT_NE(hunt->HuntTask(), nullptr);
  // Leaving has to be noticed as well as arriving, so the task must follow the sensor and not
  // outlive the creature's stay.
  creature.SetPosition({0, 0, 30});
  for (int i = 0; i < 10; i++) engine.Frame(1 / 50.f);
  EXPECT_EQ(hunt->HuntTask(), nullptr) << "gone again: the hunt ends";
}

}  // namespace
}  // namespace content
