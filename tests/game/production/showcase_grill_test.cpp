// The showcase's grill as the player pays it: raw goods fly onto the fire until it is full, the grill is ready a
// moment after the last, and a fire dragon's breath turns them into their grilled goods, which land in the bag.
#include <gtest/gtest.h>

#include "../goods/goods_fixture.h"
#include "engine/physics/sphere_collider.h"
#include "game/goods/beacon.h"
#include "game/goods/linked_inventory.h"
#include "game/player/player.h"
#include "game/requirements/consume_controller.h"
#include "game/workplaces/grill.h"
#include "game/workplaces/showcase_grill.h"

namespace tollmere {
namespace {

constexpr int PIG = Goods::PIG, ROAST = Goods::ROAST;

// A test double for the dragon that does no more than record what the grill task asks of it. It
// offers no fire points and returns itself as the component.
class Breath : public engine::Component, public IGrillBreather {
 public:
  bool firing = false;
  // Counts starts and is not lowered by StopFiring, so a second start would still show after the
  // fire has gone out.
  int flames = 0;
  engine::Component& BreatherComponent() override { return *this; }
  float AttackInterval() const override { return 1; }
  std::vector<engine::Object*> FirePoints() override { return {}; }
  void StartFiring() override { firing = true, flames++; }
  void StopFiring() override { firing = false; }
};

// Builds a player with a bag and a grill with its paying zone, wired by hand. Tests pay in two
// ways: through the bag and the ring, which exercises the paying loop, or by calling Consume on
// the grill, which leaves the loop out and gives exact control over when a good arrives.
class ShowcaseGrillTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    AddGood("CollectablePrefabs/Default/Pig", PIG);
    AddGood("CollectablePrefabs/Default/Roast", ROAST);
    AddGood("CollectablePrefabs/Default/FrozenFish", Goods::FROZEN_FISH);
    CollectableManager::LoadPrefabs("");
    // The player: a bag, its intake, and a collider to stand in the ring with.
    AlignedStock& bag = MakeStock(40, {0, 0, -3});
    engine::Object& body = bag.GetObject();
    auto& intake = body.Add<CollectHandler>();
    intake.SetInventory(bag);
    auto& inventory = body.Add<LinkedInventory>();
    inventory.AddInventory(bag);
    player = &body.Add<Player>();
    player->collectHandler = intake;
    player->inventory = inventory;
    player->bagStock = bag;
    body.Add<engine::SphereCollider>(engine::SphereShape{.trigger = true});

    engine::Object& root = world.Create("Grill");
    grill = &root.Add<Grill_Ad>();
    // The two lists are paired by position: PIG becomes ROAST and FISH becomes FROZEN_FISH.
    // Reordering one without the other changes what a good turns into.
    grill->ingredientCollectableIds = {PIG, FISH};
    grill->resultCollectableIds = {ROAST, Goods::FROZEN_FISH};
    grill->capacity = 5;
    grill->Inject(*player);
    zone = &world.Create("Paying Zone", &root);
    // The zone stays inactive while its controller and ring are added, so the consumer is already
    // set when they become active.
    zone->SetActive(false);
    auto& payer = zone->Add<ConsumeController>();
    payer.consumer = *grill;
    grill->consumeController = payer;
    ring = &zone->Add<Beacon>();
    zone->SetActive(true);
    grill->Initialize();
    Frame();
  }

  void Give(int id, int count) {
    for (int i = 0; i < count; i++) player->bagStock->Load(Spawn(id));
  }
  int InBag(int id) const {
    int n = 0;
    for (Collectable* good : player->bagStock->GetInventory()) n += good->Id() == id ? 1 : 0;
    return n;
  }
  // Calls the ring's trigger handler directly with the player's collider, so no body has to move
  // and the entry happens at a known moment.
  void StandInRing() { ring->OnTriggerEnter(*player->GetObject().Get<engine::Collider>()); }

  Player* player = nullptr;
  Grill_Ad* grill = nullptr;
  engine::Object* zone = nullptr;
  Beacon* ring = nullptr;
};

// Eight pigs are offered to a fire with room for five, so three must stay in the bag. Two seconds
// cover both the paying and the quiet wait after it.
TEST_F(ShowcaseGrillTest, ThePayingLoopStopsWhenTheFireIsFullAndTheGrillIsReadyAMomentAfterTheLast) {
  Give(PIG, 8);
  StandInRing();
  Run(2);
  EXPECT_EQ(grill->OnFire(), 5u);
  EXPECT_EQ(InBag(PIG), 3) << "the loop sees no requirement once the fire is full";
  // A full grill answers with an empty list, not with null, and the assertion guards the
  // dereference below.
  ASSERT_NE(grill->GetRequirements(), nullptr);
  EXPECT_TRUE(grill->GetRequirements()->empty());
  EXPECT_TRUE(grill->IsReadyToGrill());
}

TEST_F(ShowcaseGrillTest, TheGrillIsReadyOnlyOnceThePayingHasBeenQuietAWhile) {
  grill->Consume(Spawn(PIG));
  Run(Grill_Ad::READY_AFTER * 0.5f);
  grill->Consume(Spawn(FISH));
  // By now 1.2 waits have passed since the pig but 0.7 since the fish. A timer counted from the
  // first good would already have run out, so this tells the two apart. The next run brings the
  // fish to 1.2 waits.
  Run(Grill_Ad::READY_AFTER * 0.7f);
  EXPECT_FALSE(grill->IsReadyToGrill()) << "a good paid in the wait starts it again";
  Run(Grill_Ad::READY_AFTER * 0.5f);
  EXPECT_TRUE(grill->IsReadyToGrill());
  ASSERT_NE(grill->GetRequirements(), nullptr);
  EXPECT_EQ(grill->GetRequirements()->size(), 2u) << "one of each good it grills, while there is room";
}

TEST_F(ShowcaseGrillTest, ABreathTurnsEachGoodIntoItsOwnResultAndTheBagGetsThemWhileTheZoneIsShut) {
  grill->Consume(Spawn(PIG));
  grill->Consume(Spawn(FISH));
  grill->Consume(Spawn(PIG));
  Run(Grill_Ad::READY_AFTER + 0.05f);
  auto& dragon = world.Create("Fire Dragon").Add<Breath>();
  Grill_Ad::GrillDragonTask task(*grill, &dragon);
  int done = 0;
  // Subscribed before the task starts, so its completion cannot be missed.
  task.OnTaskDone().Subscribe(dragon, [&] { done++; });
  task.StartTask();
  EXPECT_TRUE(dragon.firing);
  EXPECT_FALSE(zone->ActiveSelf()) << "nobody pays while it grills";
  // Long enough for the fire to be lit and emptied, yet the zone must still be shut: the task
  // reports done before the goods are handed over.
  Run(Grill_Ad::LIGHT_UP + 0.2f);
  EXPECT_EQ(grill->OnFire(), 0u);
  EXPECT_FALSE(dragon.firing);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(zone->ActiveSelf()) << "still shut until the grilled goods are in the bag";
  // Three goods are handed over one after another; four gaps and a little more leave room for the
  // last to land and the zone to reopen.
  Run(Grill_Ad::HAND_OVER_AFTER + 4 * Grill_Ad::HAND_OVER_GAP + 0.1f);
  EXPECT_EQ(InBag(ROAST), 2);
  EXPECT_EQ(InBag(Goods::FROZEN_FISH), 1);
  EXPECT_TRUE(zone->ActiveSelf());
  EXPECT_EQ(dragon.flames, 1);
}

}  // namespace
}  // namespace tollmere
