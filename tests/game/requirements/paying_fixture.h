#pragma once
// An island corner where goods are paid: requirements written inline, payments that can be saved and read back,
// a player with a bag and a collider, and zones whose consumers pay into requirement handlers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/save/save_store.h"
#include "game/goods/goods_fixture.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"

namespace tollmere {

// A consumer that pays each good into its handler and ends it at once, noting when each one came.
class PayingConsumer : public Consumer {
 public:
  engine::Ref<RequirementHandler> handler;
  std::vector<int> paid;
  std::vector<double> times;

  void Consume(Collectable& good) override {
    paid.push_back(good.Id());
    times.push_back(engine::Time::Now());
    if (auto* h = handler.Get()) h->Consume(good.Id(), 1);
    good.OnConsumed();
  }
  const std::vector<ItemWithAmount>* GetRequirements() const override {
    auto* h = handler.Get();
    return h ? h->GetRequirements() : nullptr;
  }
};

class PayingTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-paying-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    DatabaseCenter::Register(std::make_unique<RequirementDatabase>(std::map<uint64_t, std::vector<ItemWithAmount>>{}));
    DatabaseCenter::Register(std::make_unique<PlayerPaymentDatabase>());
  }
  void TearDown() override {
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  static void Require(uint64_t id, std::vector<ItemWithAmount> items) {
    DatabaseCenter::Get<RequirementDatabase>()->requirementsDictionary_[id] = std::move(items);
  }
  static PlayerPaymentDatabase& Payments() { return *DatabaseCenter::Get<PlayerPaymentDatabase>(); }

  RequirementHandler& Handler(uint64_t id) {
    auto& handler = world.Create("Handler").Add<RequirementHandler>();
    handler.Setup(id);
    return handler;
  }

  // A player whose bag holds the goods given, in order, and a collider to walk into zones with.
  TestPlayer& Player(std::vector<int> bag, int capacity = 40) {
    TestPlayer& player = MakePlayer(capacity);
    player.GetObject().Add<engine::SphereCollider>(engine::SphereShape{.trigger = true});
    for (int id : bag) Give(player, id);
    return player;
  }
  void Give(TestPlayer& player, int id, int count = 1) {
    for (int i = 0; i < count; i++) player.bag->Load(Spawn(id));
  }

  struct Zone {
    Beacon* beacon;
    ConsumeController* controller;
    PayingConsumer* consumer;
  };
  // A paying ring whose consumer pays into the handler of a requirement.
  Zone PayingZone(RequirementHandler* handler, bool trashCan = false) {
    engine::Object& o = world.Create("Zone");
    o.SetActive(false);
    auto& consumer = o.Add<PayingConsumer>();
    consumer.handler = handler;
    auto& controller = o.Add<ConsumeController>();
    controller.consumer = consumer;
    controller.isTrashCan = trashCan;
    auto& beacon = o.Add<Beacon>();
    o.SetActive(true);
    Frame();
    return {&beacon, &controller, &consumer};
  }

  void StandIn(Beacon& zone, TestPlayer& player) { zone.OnTriggerEnter(*player.GetObject().Get<engine::Collider>()); }
  void Leave(Beacon& zone, TestPlayer& player) { zone.OnTriggerExit(*player.GetObject().Get<engine::Collider>()); }
  void Walk(TestPlayer& player) { player.startMoving.OnNext(); }
  void Stop(TestPlayer& player) { player.stopMoving.OnNext(); }

  // Frames until the zone has paid n goods, at most a few seconds' worth.
  void RunUntilPaid(const Zone& zone, size_t n) {
    for (int frame = 0; frame < 500 && zone.consumer->paid.size() < n; frame++) Frame();
  }

  static int Count(const IInventory& bag, int id) {
    int n = 0;
    for (Collectable* good : bag.GetInventory()) n += good->Id() == id;
    return n;
  }
  static int Left(const RequirementHandler& handler, int id) {
    for (const ItemWithAmount& entry : *handler.GetRequirements())
      if (entry.itemId == id) return entry.amount;
    return 0;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

}  // namespace tollmere
