/*
 * SetUp registers the databases, adds a template for each kind to the engine's resources and has
 * the manager load them; after that Spawn can make goods. MakeStock builds a stock with its
 * layout, and MakePlayer puts a player and a collect handler on such a stock's object. Tests then
 * advance time with Frame and Run. A derived fixture with its own SetUp has to call this one
 * first.
 */
#pragma once
// A world with goods: templates for fruit and fish (a body, a collider and nothing to draw), a bag-like stock,
// and a stand-in player that stands still or walks on command.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/beacon_player.h"
#include "game/goods/collect_handler.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace tollmere {

inline constexpr int FRUIT = Goods::FRUIT;
inline constexpr int FISH = Goods::FISH;

class TestPlayer : public engine::Component, public IBeaconPlayer {
 public:
  // Both pointers must be set before the player is used, since the methods below follow them
  // unchecked; MakePlayer does it.
  AlignedStock* bag = nullptr;
  CollectHandler* handler = nullptr;
  int fullNotices = 0;

  IInventory& Inventory() override { return *bag; }
  engine::Observable<> OnStartMoving() const override { return startMoving; }
  engine::Observable<> OnStopMoving() const override { return stopMoving; }
  bool IsBagFull() const override { return handler->IsInventoryFull(); }
  bool Collect(Collectable& good) override { return handler->Collect(good); }
  void NoticeInventoryFull() override { fullNotices++; }
  // Contains is asked first because an aligned stock that lacks the kind releases its slot 0
  // instead, which would hand out a wrong good.
  Collectable* TakeOutFromBag(int id) override { return bag->Contains(id) ? bag->Release(id) : nullptr; }

  // Tests fire these by hand: startMoving for a player that walks off, stopMoving for one that
  // comes to rest.
  engine::Subject<> startMoving, stopMoving;
};

class GoodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pig and the essence get a record but no template here, so Spawn works for fruit and fish
    // alone unless a test adds more.
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>(
        std::vector<CollectableData>{{.id = FRUIT}, {.id = Goods::PIG}, {.id = FISH}, {.id = Goods::ESSENCE}}));
    DatabaseCenter::Register(std::make_unique<InventoryDatabase>());
    AddGood("CollectablePrefabs/Default/Fruit", FRUIT);
    AddGood("CollectablePrefabs/Default/Fish", FISH);
    // Must come after the AddGood calls, as it picks up the templates they put into the resources.
    CollectableManager::LoadPrefabs("");
  }

  // A good: a body that falls, a sphere, and its kind.
  void AddGood(std::string path, int id, std::vector<int> consumedSounds = {}) {
    auto t = std::make_shared<CollectableTemplate>();
    t->collectableId = id;
    // Captures by value, because the template keeps this function long after AddGood has returned.
    t->prefab = [id, consumedSounds](engine::Object* parent) -> engine::Object& {
      // A good without a parent goes into the active scene of the running engine.
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Good", parent);
      o.Add<engine::Rigidbody>();
      o.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.4f});
      auto& good = o.Add<Collectable>();
      good.collectableId = id;
      good.consumedSFXIds = consumedSounds;
      return o;
    };
    engine.Service<engine::Resources>().Add(std::move(path), t);
  }

  Collectable& Spawn(int id, glm::vec3 at = {0, 0, 0}) {
    Collectable* good = CollectableManager::Instantiate(id);
    EXPECT_NE(good, nullptr);
    good->GetObject().SetPosition(at);
    return *good;
  }

  // A stock with a bag layout of unit spacing, ten high.
  AlignedStock& MakeStock(int capacity = AlignedStock::DEFAULT_CAPACITY, glm::vec3 at = {0, 0, 0}) {
    engine::Object& o = world.Create("Stock");
    o.SetPosition(at);
    // Slots hang under this child of the stock, so moving the stock moves them all.
    engine::Object& holder = world.Create("Slots", &o);
    auto& layout = o.Add<PlayerBagLayout>();
    layout.layoutParent = holder;
    // With a spacing of 1, slot n of the first column sits at local height n: slot 2 of a stock at
    // (5, 0, 0) is at (5, 2, 0).
    layout.sizeY = layout.sizeZ = 1;
    auto& stock = o.Add<AlignedStock>(&layout);
    stock.SetCapacity(capacity);
    return stock;
  }

  // Bag, player and handler share one object, and the handler fills the same bag the player
  // reports.
  TestPlayer& MakePlayer(int bagCapacity) {
    AlignedStock& bag = MakeStock(bagCapacity);
    auto& player = bag.GetObject().Add<TestPlayer>();
    auto& handler = bag.GetObject().Add<CollectHandler>();
    handler.SetInventory(bag);
    player.bag = &bag;
    player.handler = &handler;
    return player;
  }

  std::vector<int> Ids(const IInventory& inventory) const {
    std::vector<int> ids;
    for (Collectable* good : inventory.GetInventory()) ids.push_back(good->Id());
    return ids;
  }

  void Frame(float delta = FRAME) { engine.Frame(delta); }
  void Run(float seconds, float delta = FRAME) {
    // The small margin stops rounding from adding a frame: ten steps of 0.01 may sum to slightly
    // less than 0.1, which would otherwise start an eleventh.
    for (float t = 0; t < seconds - 1e-4f; t += delta) engine.Frame(delta);
  }

  static constexpr float FRAME = 1 / 100.f;
  // Declared before the world because the world is created from it, and so also destroyed after
  // it.
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
};

}  // namespace tollmere
