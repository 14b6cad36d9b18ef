// A block bird as the island builds it: its ring, its display, its model with two faces, its fly-away point.
#include "game/block_birds/block_bird.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/foundation/data/block_bird_database.h"
#include "game/traders/trader_fixture.h"

namespace tollmere {
namespace {

// Fruit is worth 10, a pig 30. Bird 1 takes fruit only; bird 2 asks a fractional amount of three kinds.
constexpr const char* BIRD_TABLE = "id,requirement,collectable\n1,20,0\n2,10.5,0/1/2\n";
constexpr int CHIRP = 20, FLY = 21;

// Tests build a bird with MakeBird and bring goods to it, either straight through Feed or from a
// player standing in its ring. Progress and freedom are read back from the BlockBirdDatabase, and
// sounds are counted from the PlaySFX events.
class BlockBirdTest : public TraderTest {
 protected:
  void SetUp() override {
    TraderTest::SetUp();
    DatabaseCenter::Register(std::make_unique<BlockBirdDatabase>(BIRD_TABLE));
    EventBroadcaster::GetSubject<Events::PlaySFX>().Subscribe(engine, [this](const Events::PlaySFX& e) {
      if (e.sfxId == CHIRP) chirps++;
      if (e.sfxId == FLY) flights++;
    });
  }
  static BlockBirdDatabase& Birds() { return *DatabaseCenter::Get<BlockBirdDatabase>(); }

  // Sets the fixture's pointers to the parts of the bird it makes, so after a second call they no
  // longer reach the first bird. With wake false no frame has run, which lets a test see the bird
  // before it starts.
  BlockBird& MakeBird(int id, bool wake = true) {
    engine::Object& root = world.Create("Bird");
    engine::Object& ring = world.Create("Zone", &root);
    controller = &ring.Add<ConsumeController>();
    zone = &ring.Add<Beacon>();
    engine::Object& sign = world.Create("Sign", &root);
    auto& ui = sign.Add<BlockBirdUI>();
    paid = &world.Create("Paid", &sign).Add<engine::Text>();
    fill = &world.Create("Fill", &sign).Add<engine::Image>();
    ui.leftText = *paid;
    ui.leftFillImage = *fill;
    // Row n is for a bird asking for n kinds, and row 0 for one that takes anything.
    for (int i = 0; i <= 3; i++) ui.collectableRows.push_back(world.Create("Row", &sign));
    consumer = &root.Add<BlockBirdConsumer>();
    consumer->beacon = *zone;
    consumer->consumeController = *controller;
    consumer->consumePoint = world.Create("Beak", &root);
    consumer->blockBirdUI = ui;
    model = &world.Create("Model", &root);
    renderer = &model->Add<engine::MeshRenderer>(defaultFace);
    bird = &root.Add<BlockBird>();
    bird->id = id;
    bird->blockBirdConsumer = *consumer;
    bird->collider = world.Create("Collider", &root);
    bird->consumeObjects = {sign};
    bird->birdObject = *model;
    bird->faceMeshRenderer = *renderer;
    bird->defaultFace = defaultFace;
    bird->happyFace = happyFace;
    engine::Object& away = world.Create("Away");
    away.SetPosition({0, 10, 30});
    bird->flyAwayTransform = away;
    if (wake) Frame();
    return *bird;
  }

  // Skips the ring and its checks: the consumer is handed the good whether or not it still wants
  // it.
  Collectable& Feed(int id) {
    Collectable& good = Spawn(id, {0, 1, 3});
    consumer->Consume(good);
    return good;
  }

  // The whole flight, from the arrival of the last good.
  static constexpr float FLIGHT = BlockBird::HAPPY_TIME + BlockBird::TAKE_OFF_TIME + BlockBird::FIRST_LEG_TIME +
                                  BlockBird::SECOND_LEG_TIME + BlockBird::BIRD_SHRINK_TIME;

  // Two empty models, told apart by address alone when a test checks which face is worn.
  std::shared_ptr<const engine::Model> defaultFace = std::make_shared<engine::Model>();
  std::shared_ptr<const engine::Model> happyFace = std::make_shared<engine::Model>();
  BlockBird* bird = nullptr;
  BlockBirdConsumer* consumer = nullptr;
  ConsumeController* controller = nullptr;
  Beacon* zone = nullptr;
  engine::Text* paid = nullptr;
  engine::Image* fill = nullptr;
  engine::Object* model = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  int chirps = 0, flights = 0, eats = 0;
};

TEST_F(BlockBirdTest, EachGoodCountsItsTradeValueAndIsSavedAtOnce) {
  MakeBird(2);
  EXPECT_EQ(paid->Get(), "0/11");  // 10.5 asked shows rounded up
  Feed(Goods::FRUIT);
  // Saved while the fruit is still in flight, as no frame has run since Feed.
  EXPECT_FLOAT_EQ(Birds().GetProgress(2), 10);
  EXPECT_EQ(paid->Get(), "10/11");
  // The bar divides by the true 10.5, not the 11 shown: about 0.95.
  EXPECT_NEAR(fill->settings.amount, 10 / 10.5f, 1e-5f);
  EXPECT_TRUE(zone->GetObject().ActiveSelf());
}

TEST_F(BlockBirdTest, TheRowOfItsKindsIsShownAndABirdWithoutARowTakesAnyGood) {
  struct Case {
    int id;
    float asks;
    size_t kinds;
    bool trashCan;
  };
  // Bird 7 is not in the table: it gets the default amount, no list of kinds and the trash can
  // flag.
  for (Case c : {Case{1, 20, 1, false}, Case{2, 10.5f, 3, false}, Case{7, BlockBirdDatabase::DEFAULT_REQUIREMENT, 0, true}}) {
    MakeBird(c.id);
    EXPECT_FLOAT_EQ(consumer->MaxRequest(), c.asks) << c.id;
    EXPECT_EQ(consumer->RequestKinds().size(), c.kinds) << c.id;
    EXPECT_EQ(controller->isTrashCan, c.trashCan) << c.id;
    auto* ui = consumer->blockBirdUI.Get();
    for (size_t i = 0; i < ui->collectableRows.size(); i++)
      EXPECT_EQ(ui->collectableRows[i]->ActiveSelf(), i == c.kinds) << c.id << " row " << i;
  }
}

TEST_F(BlockBirdTest, InItsRingItEatsOnlyWhatItAsksAndLeavesTheRestOnceFed) {
  MakeBird(1);  // 20 of fruit: two
  TestPlayer& player = Player({Goods::PIG, FRUIT, FRUIT, FRUIT});
  StandIn(*zone, player);
  Run(1);
  // The pig is refused as the wrong kind, and the third fruit because two at 10 each already make
  // 20; both stay in the bag.
  EXPECT_EQ(Ids(player.Inventory()), (std::vector<int>{Goods::PIG, FRUIT}));
  EXPECT_FLOAT_EQ(Birds().GetProgress(1), 20);
  EXPECT_FALSE(zone->GetObject().ActiveSelf() && controller->Paying());
  EXPECT_EQ(consumer->GetRequirements(), nullptr);
}

TEST_F(BlockBirdTest, AGoodHandedOverAfterItHadEnoughIsDroppedNotEaten) {
  MakeBird(1);
  Feed(FRUIT);
  Feed(FRUIT);
  Collectable& spare = Feed(FRUIT);
  // A Ref, so that a good taken away would read as false here instead of leaving a dangling
  // reference.
  engine::Ref<Collectable> kept(spare);
  Run(BlockBirdConsumer::FLIGHT_TIME + 0.1f);
  EXPECT_FLOAT_EQ(consumer->consumeCountProperty().Value(), 20);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(kept->IsCollectableByTrigger());
}

TEST_F(BlockBirdTest, TheArrivalThatFillsItSavesItFreeAndItFliesOffBlockingUntilGone) {
  MakeBird(1);
  int completes = 0;
  consumer->OnConsumeComplete.Subscribe(engine, [&] { completes++; });
  Feed(FRUIT);
  Feed(FRUIT);
  // Progress is saved on feeding but the bird is freed only by a landing, so for one flight it is
  // paid in full and not yet free.
  EXPECT_FALSE(Birds().IsUnlock(1));  // the last good is still in the air
  Run(BlockBirdConsumer::FLIGHT_TIME + 0.05f);
  EXPECT_EQ(completes, 1);  // with the last of the two, not once per landing
  EXPECT_TRUE(Birds().IsUnlock(1));
  EXPECT_TRUE(bird->Completed());
  EXPECT_EQ(renderer->model, happyFace);
  EXPECT_FALSE(bird->consumeObjects[0]->ActiveSelf());
  EXPECT_TRUE(bird->IsBlocking());
  Run(BlockBird::HAPPY_TIME + BlockBird::TAKE_OFF_TIME + 0.05f);
  EXPECT_EQ(flights, 1);
  EXPECT_FALSE(bird->collider->ActiveSelf());
  EXPECT_TRUE(bird->IsBlocking());
  // Measured from the landing, the runs so far add up to FLIGHT less 0.2 s: 0.05 + 0.05 - 0.3. The
  // next 0.5 s goes 0.3 s past the end.
  Run(FLIGHT - BlockBird::HAPPY_TIME - BlockBird::TAKE_OFF_TIME - 0.3f);
  EXPECT_TRUE(bird->IsBlocking());  // still shrinking
  Run(0.5f);
  EXPECT_FALSE(bird->IsBlocking());
  EXPECT_FALSE(bird->GetObject().ActiveSelf());
  EXPECT_EQ(bird->BlockerId(), 1);
}

TEST_F(BlockBirdTest, ItChirpsAtMostOnceInAWhileHoweverFastItIsFed) {
  MakeBird(2);
  consumer->OnConsume.Subscribe(engine, [&] { eats++; });
  Feed(Goods::ESSENCE);  // worth nothing: the bird stays hungry
  // The second good comes 0.3 s after the first, inside the hold, so both are eaten for one chirp.
  Run(0.3f);
  Feed(Goods::ESSENCE);
  Run(0.6f);
  EXPECT_EQ(eats, 2);
  EXPECT_EQ(chirps, 1);
  Run(BlockBird::CHIRP_HOLD);
  Feed(Goods::ESSENCE);
  Run(0.6f);
  EXPECT_EQ(chirps, 2);
}

TEST_F(BlockBirdTest, OnALaterLoadItResumesIsGoneOrLeavesIfPaidInFull) {
  struct Case {
    const char* name;
    float saved;
    bool unlocked;
    bool activeAtOnce, zoneOn, flies;
  };
  for (Case c : {Case{"half fed", 10, false, true, true, false}, Case{"freed", 20, true, false, false, false},
                 Case{"paid, never left", 20, false, true, false, true}}) {
    // Bird 1 asks 20. With 10 saved it waits to be fed; with 20 saved but not unlocked it was paid
    // and never flew, so it must leave by itself and be saved as free.
    Birds().SetProgress(1, c.saved);
    Birds().SetUnlockState(1, c.unlocked);
    MakeBird(1, false);
    // The answer must already follow the saved state here, though no frame has run since the bird
    // was made.
    EXPECT_EQ(bird->IsBlocking(), !c.unlocked) << c.name << ": before its first frame";
    Frame();
    EXPECT_EQ(bird->GetObject().ActiveSelf(), c.activeAtOnce) << c.name;
    EXPECT_EQ(bird->IsBlocking(), c.activeAtOnce) << c.name;
    EXPECT_EQ(zone->GetObject().ActiveInHierarchy(), c.zoneOn) << c.name;
    if (c.activeAtOnce) EXPECT_FLOAT_EQ(consumer->consumeCountProperty().Value(), c.saved) << c.name;
    Run(FLIGHT + 0.5f);
    EXPECT_EQ(!bird->IsBlocking(), c.flies || c.unlocked) << c.name;
    EXPECT_EQ(Birds().IsUnlock(1), c.flies || c.unlocked) << c.name;
    // The next pass reuses id 1 and the same saved progress, so this bird is removed first.
    bird->GetObject().Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace tollmere
