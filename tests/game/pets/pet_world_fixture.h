/*
 * SetUp builds the object tree and wires each component's references by hand, then keeps pointers
 * to the parts so that tests can drive and inspect them. The bag, the intake and the followee all
 * work on one linked inventory, so goods taken in by one are seen by the others. The island is not
 * composed yet at that point: a test calls ComposeIsland itself, and can prepare its data before
 * it. Choose then brings a pet out of its egg and makes it the selected one.
 */
#pragma once
// An island with the player as the world builds it for its pet: a bag made of the back's stock, an intake, the
// mover, the levels that take speed buffs, the followee with its following point, the hunt zone's sensor and
// the pet itself. Pets 2 and 4 have a model template; the others help unseen.
#include <string>

#include "engine/core/resources.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/util/scene_pieces.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/collect_handler.h"
#include "game/goods/linked_inventory.h"
#include "game/pets/pet_abilities.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_dragon_renderer.h"
#include "game/pets/pet_fixture.h"
#include "game/pets/pet_tasks.h"
#include "game/player/player.h"
#include "game/player/player_die_action.h"
#include "game/player/player_hp_controller.h"
#include "game/player/player_mover.h"
#include "game/player/tollmere_player.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

class PetWorldTest : public PetTest {
 protected:
  static constexpr int BAG = 3;
  static constexpr glm::vec3 FOLLOW_AT{-1, 0, -1};

  void SetUp() override {
    PetTest::SetUp();
    for (const char* name : {"Pet2", "Pet4"})
      engine.Service<engine::Resources>().AddTemplate(std::string(PetDatabase::PET_PREFABS) + name,
                                                      [](engine::Object* parent) -> engine::Object& {
                                                        engine::Scene& s = parent->GetScene();
                                                        engine::Object& o = s.Create("Pet Model", parent);
                                                        o.Add<PetDragonRenderer>().positionHeight = 0.5f;
                                                        return o;
                                                      });
    engine::Object& root = world.Create("Player");
    player = &root.Add<Player>();
    hp = &root.Add<PlayerHpController>();
    player->playerHpController = *hp;
    die = &world.Create("Die", &root).Add<PlayerDieAction>();
    mover = &root.Add<PlayerMover>();
    mover->SetMoveSpeed(SPEED);
    bagStock = &MakeStock(BAG);
    bagStock->GetObject().SetParent(&root);
    bag = &root.Add<LinkedInventory>();
    // The same goods can be reached in two ways from here on: through bagStock directly, or
    // through bag, which links it and is what the player, the intake and the followee hold.
    bag->AddInventory(*bagStock);
    intake = &root.Add<CollectHandler>();
    intake->SetInventory(*bag);
    player->collectHandler = *intake;
    player->inventory = *bag;
    levels = &root.Add<TollmerePlayer>();
    engine::Object& point = world.Create("Following Point", &root);
    // The offset is local to the player, so the point moves and turns with it.
    point.SetLocalPosition(FOLLOW_AT);
    followee = &root.Add<PetFollowee>();
    followee->playerMover = *mover;
    followee->collectHandler = *intake;
    followee->playerBag = *bag;
    followee->followingPoint = point;
    engine::Object& zone = world.Create("Hunt Zone", &root);
    sensor = &zone.Add<ObjectLayerSensor>();
    hunt = &root.Add<PetHuntTaskProvider>();
    hunt->playerHpController = *hp;
    hunt->playerDieAction = *die;
    hunt->petFollowee = *followee;
    hunt->objectLayerSensor = *sensor;

    engine::Object& o = world.Create("Pet", &root);
    // Same parent and same offset as the following point, so the pet starts exactly on it, with no
    // distance to make up.
    o.SetLocalPosition(FOLLOW_AT);
    // Without gravity the body needs no ground under it, and with x and z frozen it can turn about
    // the upright axis only.
    auto& body = o.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .freezeRotation = {.x = true, .z = true}});
    engine::Object& model = world.Create("Model", &o);
    carried = &MakeStock(0);
    carried->GetObject().SetParent(&o);
    pet = &o.Add<PetDragon>();
    pet->rigidbody = body;
    pet->rendererParent = model;
    pet->petInventory = *carried;

    engine::Object& placeObject = world.Create("Work Place");
    place = &placeObject.Add<DragonWorkPlace>();
    placeStock = &MakeStock(0);
    place->stock = *placeStock;
    place->RegisterStockCapacity(*placeStock);
  }

  // The world container's turn: the service, then the pet's injection.
  void ComposeIsland() {
    Compose();
    Frame();
    pet->Inject(*system, {place});
  }

  void Choose(int id) {
    // Hatching comes first, so the selection is made on a pet that is already out of its egg.
    Pets().Hatch(id);
    system->Select(id);
  }

  static constexpr float SPEED = 7;
  // The pointers are borrowed: the objects in the world own the components. They are null until
  // SetUp has run.
  Player* player = nullptr;
  PlayerHpController* hp = nullptr;
  PlayerDieAction* die = nullptr;
  PlayerMover* mover = nullptr;
  AlignedStock* bagStock = nullptr;
  LinkedInventory* bag = nullptr;
  CollectHandler* intake = nullptr;
  TollmerePlayer* levels = nullptr;
  PetFollowee* followee = nullptr;
  ObjectLayerSensor* sensor = nullptr;
  PetHuntTaskProvider* hunt = nullptr;
  PetDragon* pet = nullptr;
  AlignedStock* carried = nullptr;
  DragonWorkPlace* place = nullptr;
  AlignedStock* placeStock = nullptr;
};

}  // namespace tollmere
