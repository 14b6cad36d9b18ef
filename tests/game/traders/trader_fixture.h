#pragma once
// The gem trader's corner of an island: goods with trade values, a trade table written inline, saved gems, and
// the trader's stall as the island builds it (his zone in trash-can mode, his panel open and closed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/di/container.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/goods/goods_fixture.h"
#include "game/merchants/gem_merchant.h"
#include "game/requirements/consume_controller.h"

namespace tollmere {

inline constexpr int PIG = Goods::PIG, ESSENCE = Goods::ESSENCE;
inline constexpr float FRUIT_VALUE = 10, FISH_VALUE = 20, PIG_VALUE = 30;

// Worlds 1 to 3 ask 100, then 150, then 225 and are sold out after level 3; world 4 takes four kinds, world 5 five.
inline constexpr const char* TRADE_TABLE =
    "world,reward,maxTrade,defaultRequest,requestRatio,collectable\n"
    "1,5,3,100,1.5,0/1/2\n"
    "4,5,4,30,1.5,0/1/2/3\n"
    "5,5,5,40,1.4,0/1/2/3/4\n";

// The saved level of the island's alpha dragon, and nothing else of its data.
class SavedLevel : public IAlphaDragonDataAdapter {
 public:
  explicit SavedLevel(int level, int levelMax = 5) : level_(level), levelMax_(levelMax) {}
  uint64_t GetAlphaDragonRequirementsId(int, int) const override { return 0; }
  int GetLevelMax(int) const override { return levelMax_; }
  int GetCurrentLevel(int) const override { return level_; }
  void LevelUp(int) override { level_++; }

 private:
  int level_, levelMax_;
};

class NoCamera : public IAlphaDragonCameraProvider {
 public:
  engine::VirtualCamera* AlphaDragonCamera() const override { return nullptr; }
};

class TraderTest : public GoodsTest {
 protected:
  void SetUp() override {
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>(std::vector<CollectableData>{
        {.id = FRUIT, .tradeValue = FRUIT_VALUE},
        {.id = PIG, .tradeValue = PIG_VALUE},
        {.id = Goods::ROAST, .tradeValue = PIG_VALUE},
        {.id = FISH, .tradeValue = FISH_VALUE},
        {.id = Goods::FROZEN_FISH, .tradeValue = FISH_VALUE},
        {.id = ESSENCE, .tradeValue = 0}}));
    DatabaseCenter::Register(std::make_unique<InventoryDatabase>());
    AddGood("CollectablePrefabs/Default/Fruit", FRUIT);
    AddGood("CollectablePrefabs/Default/Pig", PIG);
    AddGood("CollectablePrefabs/Default/Fish", FISH);
    AddGood("CollectablePrefabs/Default/Essence", ESSENCE);
    CollectableManager::LoadPrefabs("");
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-traders-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    DatabaseCenter::Register(std::make_unique<MetaGoodDatabase>(TRADE_TABLE));
  }
  void TearDown() override {
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  static MetaGoodDatabase& Gems() { return *DatabaseCenter::Get<MetaGoodDatabase>(); }
  static MetaGoodMerchantState Saved(int worldId) {
    auto state = Gems().MetaGoodData().tradeState;
    return state.contains(worldId) ? state[worldId] : MetaGoodMerchantState{.level = 0, .discount = -1};
  }

  struct Trader {
    GemMerchant* merchant;
    GemTraderConsumer* consumer;
    Beacon* zone;
    engine::Text* paid;
    engine::Image* fill;
    engine::Object *three, *four, *five, *open, *closed;
    int trades = 0;
    int requests = 0;
  };
  // Built inactive and woken together, as the island builder does.
  Trader& MakeTrader(int worldId) {
    engine::Object& root = world.Create("Gem Trader");
    root.SetActive(false);
    auto& merchant = root.Add<GemMerchant>();
    engine::Object& ring = world.Create("Zone", &root);
    auto& controller = ring.Add<ConsumeController>();
    controller.isTrashCan = true;
    auto& zone = ring.Add<Beacon>();
    auto& ui = root.Add<GemMerchantUI>();
    engine::Object& open = world.Create("Open", &root);
    ui.activeObject = open;
    ui.gemText = world.Create("Paid", &open).Add<engine::Text>();
    ui.leftFillImage = world.Create("Fill", &open).Add<engine::Image>();
    ui.threeCollectableImage = world.Create("Three", &open);
    ui.fourCollectableImage = world.Create("Four", &open);
    ui.fiveCollectableImage = world.Create("Five", &open);
    ui.inactiveObject = world.Create("Closed", &root);
    auto& consumer = root.Add<GemTraderConsumer>();
    consumer.beacon = zone;
    consumer.consumeController = controller;
    consumer.gemMerchantUI = ui;
    consumer.consumePoint = world.Create("Counter", &root);
    World w{worldId, worldId};
    consumer.Inject(w);
    consumer.Initialize();
    trader = Trader{&merchant, &consumer, &zone, ui.gemText.Get(), ui.leftFillImage.Get(),
                    ui.threeCollectableImage.Get(), ui.fourCollectableImage.Get(), ui.fiveCollectableImage.Get(),
                    &open, ui.inactiveObject.Get()};
    merchant.OnGemMerchantComplete.Subscribe(merchant, [this] { trader.trades++; });
    merchant.OnRequestConsume.Subscribe(merchant, [this](const engine::Ref<Collectable>&) { trader.requests++; });
    root.SetActive(true);
    Frame();
    return trader;
  }

  // One good handed over by the paying loop.
  Collectable& Pay(int id) {
    Collectable& good = Spawn(id, {0, 1, 3});
    trader.consumer->Consume(good);
    return good;
  }
  void PayAll(std::initializer_list<int> ids) {
    for (int id : ids) Pay(id);
  }

  // A player whose bag holds the goods given, in order, with a collider to walk into zones with.
  TestPlayer& Player(std::vector<int> bag) {
    TestPlayer& player = MakePlayer(40);
    player.GetObject().Add<engine::SphereCollider>(engine::SphereShape{.trigger = true});
    for (int id : bag) player.bag->Load(Spawn(id));
    return player;
  }
  void StandIn(Beacon& zone, TestPlayer& player) { zone.OnTriggerEnter(*player.GetObject().Get<engine::Collider>()); }

  Trader trader{};

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

}  // namespace tollmere
