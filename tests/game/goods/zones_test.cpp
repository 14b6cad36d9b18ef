/*
 * Covers zones that react to a player and the components that move goods when one stands in them.
 * The zone tests call the trigger methods directly and compare the calls their handlers wrote to a
 * shared log. The mover tests skip the zone and call OnEnterBeacon themselves, then fire the
 * player's stopMoving to begin the transfer. From there the timing depends on frames, so the step
 * size matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/goods/beacon.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_fulfiller.h"
#include "game/goods/inventory_stocker.h"
#include "goods_fixture.h"

namespace tollmere {
namespace {

// Writes each call under its own name, so the order across two handlers shows in one log. The log
// pointer must be set before the first call arrives.
struct Recorder : engine::Component, IBeaconHandler {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void InitializeBeacon() override { log->push_back(name + " init"); }
  void OnEnterBeacon(IBeaconPlayer&) override { log->push_back(name + " enter"); }
  // The player may be null, when an exit comes after the visit was already ended.
  void OnExitBeacon(IBeaconPlayer* p) override { log->push_back(name + (p ? " exit" : " exit-nobody")); }
  void FinalizeBeacon() override { log->push_back(name + " final"); }
};

class ZonesTest : public GoodsTest {
 protected:
  // A zone with a recording handler, and a player with a collider that can step in and out.
  Beacon& MakeZone(std::string name = "a", engine::Object** mark = nullptr) {
    engine::Object& o = world.Create("Zone");
    auto& recorder = o.Add<Recorder>();
    recorder.log = &log;
    recorder.name = std::move(name);
    o.SetActive(false);  // built as content builds it: parts first, woken together
    Beacon& zone = o.Add<Beacon>();
    // The marker has to be in place before the zone wakes; the caller gets it through the out
    // parameter.
    if (mark) zone.emphasizeObject = *mark = &world.Create("Mark", &o);
    o.SetActive(true);
    // Lets the zone find its handler and initialize it, so the log already holds "a init" when
    // this returns.
    Frame();
    return zone;
  }
  engine::Collider& PlayerCollider(TestPlayer& player) {
    // Sits on the player's own object, and each call adds another collider, as for a body and
    // feet.
    return player.GetObject().Add<engine::SphereCollider>(engine::SphereShape{.trigger = true});
  }
  std::vector<std::string> log;
};

TEST_F(ZonesTest, AZoneDrivesItsOwnHandlerOncePerEntryWhateverTouchesIt) {
  Beacon& zone = MakeZone();
  TestPlayer& player = MakePlayer(10);
  engine::Collider& body = PlayerCollider(player);
  engine::Collider& feet = PlayerCollider(player);
  engine::Collider& stranger = world.Create("Rock").Add<engine::SphereCollider>();
  zone.OnTriggerEnter(stranger);
  zone.OnTriggerEnter(body);
  // The same player touches with a second collider, which must not enter again; likewise two exits
  // give one. The rock before them has no player and is ignored.
  zone.OnTriggerEnter(feet);
  zone.OnTriggerExit(body);
  zone.OnTriggerExit(feet);
  EXPECT_EQ(log, (std::vector<std::string>{"a init", "a enter", "a exit"}));
}

TEST_F(ZonesTest, AForcedExitLeavesThePlayersRealExitWithNobody) {
  Beacon& zone = MakeZone();
  TestPlayer& player = MakePlayer(10);
  engine::Collider& c = PlayerCollider(player);
  zone.OnTriggerEnter(c);
  zone.ForceExit();
  zone.ForceExit();  // nobody to end any more
  // The visit is already over, but the collider really leaves now. The zone passes this on with a
  // null player, so handlers must accept one.
  zone.OnTriggerExit(c);
  EXPECT_EQ(log, (std::vector<std::string>{"a init", "a enter", "a exit", "a exit-nobody"}));
}

TEST_F(ZonesTest, HidingAZoneWithThePlayerInsideEndsItOnceAndShowingItAgainEntersOnce) {
  Beacon& zone = MakeZone();
  TestPlayer& player = MakePlayer(10);
  engine::Collider& c = PlayerCollider(player);
  // With nobody inside there is no visit to end, so the log keeps its single init entry.
  zone.Deactivate();
  EXPECT_EQ(log.size(), 1u);  // nobody inside: only hidden
  zone.Activate();
  zone.OnTriggerEnter(c);
  // Ends the visit by itself. Showing the zone again neither repeats the init nor enters anyone
  // until a new contact comes.
  zone.Deactivate();
  zone.Activate();
  zone.OnTriggerEnter(c);
  EXPECT_EQ(log, (std::vector<std::string>{"a init", "a enter", "a exit", "a enter"}));
}

TEST_F(ZonesTest, LinkingFinalizesTheOldHandlerFirstAndAZoneWithoutOneHides) {
  Beacon& zone = MakeZone();
  auto& other = world.Create("Other").Add<Recorder>();
  other.log = &log;
  other.name = "b";
  // Takes effect during the call, with no frame between: the old handler finishes before the new
  // one starts.
  zone.Link(other);
  EXPECT_EQ(log, (std::vector<std::string>{"a init", "a final", "b init"}));
  // Has no handler on its object and none linked, so it hides itself in its first frame.
  Beacon& bare = world.Create("Bare").Add<Beacon>();
  Frame();
  EXPECT_FALSE(bare.GetObject().ActiveSelf());
}

TEST_F(ZonesTest, TheMarkerGrowsWhileThePlayerIsInside) {
  engine::Object* marker = nullptr;
  Beacon& zone = MakeZone("a", &marker);
  engine::Object& mark = *marker;
  TestPlayer& player = MakePlayer(10);
  engine::Collider& c = PlayerCollider(player);
  zone.OnTriggerEnter(c);
  // The marker reaches 1.2 times its size within 0.25 s, and is back to 1 within 0.12 s of the
  // exit.
  Run(0.25f);
  EXPECT_NEAR(mark.LocalScale().x, 1.2f, 1e-4f);
  zone.OnTriggerExit(c);
  Run(0.12f);
  EXPECT_NEAR(mark.LocalScale().x, 1, 1e-4f);
}

class MoversTest : public GoodsTest {};

TEST_F(MoversTest, CollectingFromAStockComesAtOnceThenQuickensAfterTenGoods) {
  AlignedStock& stock = MakeStock(100);
  // Thirty goods and a bag of 100 leave both limits out of reach, so pace alone decides the
  // counts.
  for (int i = 0; i < 30; i++) stock.Load(Spawn(FRUIT));
  TestPlayer& player = MakePlayer(100);
  auto& collector = world.Create("Collector").Add<InventoryCollector>();
  collector.SetInventory(stock);
  collector.OnEnterBeacon(player);
  Run(0.1f);
  EXPECT_EQ(player.bag->StockedCount(), 0);  // walking: nothing yet
  // Standing still starts the loop, and the first good moves inside this very call, before any
  // frame.
  player.stopMoving.OnNext();
  EXPECT_EQ(player.bag->StockedCount(), 1);
  EXPECT_TRUE(stock.IsMonopolized());
  // Fine frames: a wait ends at the first frame after it elapsed, a millisecond late at most.
  constexpr float FINE = 0.001f;
  Run(0.28f, FINE);  // nine more at 0.03: the tenth good at 0.27, the eleventh due at 0.285
  EXPECT_EQ(player.bag->StockedCount(), 10);
  Run(0.145f, FINE);  // ten more at 0.015: the twentieth at 0.42
  EXPECT_EQ(player.bag->StockedCount(), 20);
  // Walking off stops the loop and gives up the hold on the stock, so the next 0.2 s bring
  // nothing.
  player.startMoving.OnNext();
  Run(0.2f);
  EXPECT_EQ(player.bag->StockedCount(), 20);
  EXPECT_FALSE(stock.IsMonopolized());
  player.stopMoving.OnNext();
  // One good came at once and the next after 0.03 s, making 22. At the quick pace 0.035 s would
  // have brought a third.
  Run(0.035f, FINE);  // restarted at the slow pace
  EXPECT_EQ(player.bag->StockedCount(), 22);
}

TEST_F(MoversTest, AFullBagEndsCollectingWithANoticeOnlyWhileTheStockHasGoods) {
  struct Case {
    int stockGoods, notices;
  };
  // The bag is full from the start in both cases. Five goods waiting earn the player one notice;
  // an empty stock has nothing to miss, so it stays quiet. Either way the loop ends and frees the
  // stock.
  for (Case c : {Case{5, 1}, Case{0, 0}}) {
    AlignedStock& stock = MakeStock();
    for (int i = 0; i < c.stockGoods; i++) stock.Load(Spawn(FRUIT));
    TestPlayer& player = MakePlayer(2);
    player.bag->Load(Spawn(FISH));
    player.bag->Load(Spawn(FISH));
    auto& collector = world.Create("Collector").Add<InventoryCollector>();
    collector.SetInventory(stock);
    collector.OnEnterBeacon(player);
    collector.OnEnterBeacon(player);  // a second entry does not start a second loop
    player.stopMoving.OnNext();
    Run(0.1f);
    EXPECT_EQ(player.fullNotices, c.notices) << c.stockGoods;
    EXPECT_FALSE(collector.Collecting());
    EXPECT_FALSE(stock.IsMonopolized());
  }
}

TEST_F(MoversTest, ADelayedCollectReservesRoomAndRefusesWhatWouldNotFit) {
  TestPlayer& player = MakePlayer(10);
  for (int i = 0; i < 8; i++) player.bag->Load(Spawn(FRUIT));
  std::vector<Collectable*> accepted;
  int fullSignals = 0;
  player.handler->OnCollected().Subscribe(engine, [&](Collectable* g) { accepted.push_back(g); });
  player.handler->OnInventoryFull().Subscribe(engine, [&] { fullSignals++; });
  Collectable& reserved = Spawn(FISH);
  // An accepted good takes up room before it arrives: 8 held plus this one and the next fruit make
  // 10, so the third is refused although the bag still counts 8.
  EXPECT_TRUE(player.handler->CollectWithDelay(reserved));
  EXPECT_FALSE(player.handler->CollectWithDelay(reserved));  // offered twice
  EXPECT_EQ(accepted.size(), 1u);
  Collectable& refused = Spawn(FISH);
  EXPECT_TRUE(player.handler->CollectWithDelay(Spawn(FRUIT)));
  EXPECT_FALSE(player.handler->CollectWithDelay(refused));
  EXPECT_EQ(fullSignals, 2);
  // Accepted goods reach the bag between 0.65 and 0.75 s after the offer.
  Run(0.65f);
  EXPECT_EQ(player.bag->StockedCount(), 8);
  Run(0.1f);
  EXPECT_EQ(player.bag->StockedCount(), 10);
  EXPECT_TRUE(player.handler->IsInventoryFull());
  Run(0.8f);
  EXPECT_FALSE(refused.GetObject().ActiveInHierarchy());  // shrank away
  EXPECT_TRUE(reserved.GetObject().ActiveInHierarchy());
}

TEST_F(MoversTest, AStockerWithoutDelayEmptiesItsKindFromTheBagEveryFrame) {
  TestPlayer& player = MakePlayer(20);
  for (int id : {FRUIT, FISH, FRUIT, FRUIT}) player.bag->Load(Spawn(id));
  AlignedStock& grillInput = MakeStock(1);  // the stocker takes all the same
  auto& stocker = world.Create("Stocker").Add<InventoryStocker>();
  // No delay means the whole kind moves in one go: all three fruits leave during stopMoving, and
  // the fish stays behind.
  stocker.collectionDelay = 0;
  stocker.targetCollectable = FRUIT;
  stocker.SetInventory(grillInput);
  stocker.OnEnterBeacon(player);
  player.stopMoving.OnNext();
  EXPECT_EQ(grillInput.StockedCount(), 3);
  EXPECT_EQ(Ids(*player.bag), (std::vector<int>{FISH}));
  // The stocker keeps watching while the player stands there, so a fruit that arrives later goes
  // over in the next frame.
  player.bag->Load(Spawn(FRUIT));
  Frame();
  EXPECT_EQ(grillInput.StockedCount(), 4);
  // Ends the watching; the fruit loaded after this stays in the bag and the count remains 4.
  stocker.OnExitBeacon(&player);
  player.bag->Load(Spawn(FRUIT));
  Run(0.1f);
  EXPECT_EQ(grillInput.StockedCount(), 4);
}

TEST_F(MoversTest, AFulfillerLoadsItsEntriesInOrder) {
  AlignedStock& stock = MakeStock();
  auto& fulfiller = stock.GetObject().Add<InventoryFulfiller>();
  // Filled in before the first frame, which does the loading. The entry for 77 has no template and
  // is skipped without stopping the fish after it.
  fulfiller.itemWithAmounts = {{FRUIT, 3}, {77, 1}, {FISH, 2}};
  Frame();
  EXPECT_EQ(Ids(stock), (std::vector<int>{FRUIT, FRUIT, FRUIT, FISH, FISH}));
}

}  // namespace
}  // namespace tollmere
