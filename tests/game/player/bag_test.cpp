/*
 * These tests put goods into a player's bag and check what is kept, what is refused and which
 * events are told. SetUp prepares everything the character reads: a storage in a folder of its
 * own, the databases and a fruit that can be instantiated. MakeCharacter then registers the power
 * table with the wanted capacity, builds and wires the player and initializes it, so saved goods
 * have to be written before that call. The last test leaves the goods aside and checks how the
 * player's reach enters and leaves a zone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/save_store.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/player/player.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_mover.h"
#include "game/player/tollmere_player.h"

namespace tollmere::testing {
namespace {

constexpr int FRUIT = Goods::FRUIT;
// Given to the levels as their effect id and expected back in the event that a refused good sends.
constexpr int FULL_SIGN = 31;

// The character as a world composes it, with a bag of `capacity` places by the power table.
class BagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests running side by side do not share a save.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-bag-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left its folder behind, and its save would fill the bag.
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>(std::vector<CollectableData>{{.id = FRUIT}}));
    DatabaseCenter::Register(std::make_unique<InventoryDatabase>());
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    auto fruit = std::make_shared<CollectableTemplate>();
    fruit->collectableId = FRUIT;
    fruit->prefab = [](engine::Object* parent) -> engine::Object& {
      // A good made without a parent goes to the active scene.
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Fruit", parent);
      o.Add<engine::Rigidbody>();
      o.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.3f});
      o.Add<Collectable>().collectableId = FRUIT;
      return o;
    };
    // The template must be among the resources before LoadPrefabs runs; Fruit asks the manager for
    // it by its id afterwards.
    engine.Service<engine::Resources>().Add("CollectablePrefabs/Default/Fruit", fruit);
    CollectableManager::LoadPrefabs("");
    // Both events write to one list, so tests can check their order and not just their number.
    EventBroadcaster::GetSubject<Events::PlayerCollected>().Subscribe(engine, [this] { heard.push_back("collected"); });
    EventBroadcaster::GetSubject<Events::PlayerInventoryFull>().Subscribe(engine, [this] { heard.push_back("full"); });
    EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(engine, [this](const Events::PlayFX& e) {
      effects.push_back(e);
    });
  }
  void TearDown() override {
    // SaveStore holds a bare pointer, so it is cleared before the storage is destroyed. The folder
    // goes last, when nothing has files open in it any more.
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The capacity travels as a row of the power table: for 2 places the text holds "1,0,2", which
  // is type 1 at level 0 with value 2. Call it once per test, as a second call destroys the
  // adapter that the first character was given.
  Player& MakeCharacter(int capacity) {
    DatabaseCenter::Register(
        std::make_unique<PlayerPowerDatabase>(CSVReader::Read("type,level,value\n1,0," + std::to_string(capacity) +
                                                              "\n2,0,7\n3,0,1.5\n")));
    // Made after the power table is registered, and kept in a member because the levels are given
    // it by reference and use it after this method returns.
    adapter_ = std::make_unique<PlayerDatabaseAdapter>();
    engine::Object& o = world.Create("Player");
    o.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .kinematic = true});
    engine::Object& back = world.Create("Back", &o);
    engine::Object& slots = world.Create("Slots", &back);
    auto& layout = back.Add<PlayerBagLayout>();
    layout.layoutParent = slots;
    // The stock takes a pointer to its layout, so the layout has to be added first.
    auto& stock = back.Add<AlignedStock>(&layout);
    o.Add<PlayerMover>();
    auto& linked = o.Add<LinkedInventory>();
    auto& handler = o.Add<CollectHandler>();
    engine::Object& reach = world.Create("Interaction", &o);
    auto& player = o.Add<Player>();
    player.bagStock = stock;
    player.inventory = linked;
    player.collectHandler = handler;
    player.interactionCollider = reach.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f, .trigger = true});
    auto& levels = o.Add<TollmerePlayer>();
    levels.linkedInventory = linked;
    levels.bagStock = stock;
    levels.collectHandler = handler;
    levels.fullVFXId = FULL_SIGN;
    levels.Inject(*adapter_);
    player.Initialize();  // in the world container's order
    levels.Initialize();
    return player;
  }
  Collectable& Fruit() { return *CollectableManager::Instantiate(FRUIT); }
  void Run(int frames) {
    // A frame is a fiftieth of a second, so Run(3) covers 0.06 seconds.
    for (int i = 0; i < frames; i++) engine.Frame(1 / 50.f);
  }

  // The engine must be declared before world, which is initialized from it.
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  std::vector<std::string> heard;
  std::vector<Events::PlayFX> effects;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
  std::unique_ptr<PlayerDatabaseAdapter> adapter_;
};

TEST_F(BagTest, TheLastPlaceTellsTheBagIsFullAndTheNextGoodIsRefused) {
  Player& player = MakeCharacter(2);
  EXPECT_TRUE(player.Collect(Fruit()));
  EXPECT_EQ(heard, (std::vector<std::string>{"collected"}));
  // The good that takes the last place is still collected, and "full" follows its "collected"
  // within the same call.
  EXPECT_TRUE(player.Collect(Fruit()));
  EXPECT_EQ(heard, (std::vector<std::string>{"collected", "collected", "full"}));
  EXPECT_TRUE(effects.empty());
  // Only a refused good brings the effect: filling the bag left the list empty. The good is not
  // added, so the bag stays at two.
  EXPECT_FALSE(player.Collect(Fruit()));
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].effectId, FULL_SIGN);
  EXPECT_NEAR(effects[0].position.y, player.GetObject().Position().y + 2.3f, 1e-5);
  EXPECT_EQ(player.Inventory().GetInventory().size(), 2u);
}

TEST_F(BagTest, TheSavedBagComesBackAfterItsCapacityIsSet) {
  // More goods than a stock holds before the levels are read.
  DatabaseCenter::Get<InventoryDatabase>()->UpdateInventory(0, std::vector<int>(AlignedStock::DEFAULT_CAPACITY + 5, FRUIT));
  // Ten places more than the default against five goods more. If the goods were put back before
  // the capacity was set, the stock would stop at its default and five would be lost.
  Player& player = MakeCharacter(AlignedStock::DEFAULT_CAPACITY + 10);
  EXPECT_EQ(player.Inventory().GetInventory().size(), size_t(AlignedStock::DEFAULT_CAPACITY + 5));
}

TEST_F(BagTest, PoppingAndClearingAnEmptyBagDoNothing) {
  Player& player = MakeCharacter(5);
  // An empty bag gives null and not an error, so callers have to check what they pop.
  EXPECT_EQ(player.PopFromBag(), nullptr);
  player.ClearInventory();
  EXPECT_TRUE(player.Inventory().GetInventory().empty());
  player.Collect(Fruit());
  player.Collect(Fruit());
  // Peek and PopFromBag must agree on the top good. One of the two fruits is left after the pop,
  // so DoesHave still finds it.
  Collectable* top = player.Inventory().Peek();
  EXPECT_EQ(player.PopFromBag(), top);
  EXPECT_TRUE(player.DoesHave(FRUIT));
  player.ClearInventory();
  EXPECT_FALSE(player.DoesHave(FRUIT));
  EXPECT_TRUE(player.Inventory().GetInventory().empty());
}

// Counts what a zone tells its handler.
struct Counter : IBeaconHandler {
  int enters = 0, exits = 0;
  void InitializeBeacon() override {}
  void OnEnterBeacon(IBeaconPlayer&) override { enters++; }
  void OnExitBeacon(IBeaconPlayer*) override { exits++; }
  void FinalizeBeacon() override {}
};

TEST_F(BagTest, SwitchingTheInteractionOffEndsTheZoneItStandsIn) {
  Player& player = MakeCharacter(5);
  engine::Object& zone = world.Create("Zone");
  // Zone and player both stand at the origin, so the reach of 0.5 lies inside the radius of 2 from
  // the start. Nothing moves in this test: each enter or exit comes from the switching.
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = 2, .trigger = true});
  auto& beacon = zone.Add<Beacon>();
  Counter counter;
  // Linked before the beacon is activated, so that the first enter is not missed.
  beacon.Link(counter);
  beacon.Activate();
  // The overlap is found by the physics as frames run, so each switch is followed by a few frames
  // before the counts are read.
  Run(3);
  ASSERT_EQ(counter.enters, 1);
  player.DisableInteraction();
  Run(3);
  EXPECT_EQ(counter.exits, 1);
  player.EnableInteraction();
  Run(3);
  EXPECT_EQ(counter.enters, 2) << "back on, it enters anew";
  EXPECT_EQ(counter.exits, 1);
}

}  // namespace
}  // namespace tollmere::testing
