/*
 * Tests the places that hold goods: aligned stocks and their layouts, several stocks linked as
 * one, and loose piles. In an aligned stock, Stock sends a good on a flight to its slot while Load
 * places it without one, and both count it immediately. Release closes the gap it leaves, and Drop
 * lets go of everything, including goods in flight. Landings are observed through the sound event,
 * so a flight that is cut short must stay silent.
 */
#include <gtest/gtest.h>

#include "game/foundation/pool/object_pool.h"
#include "game/goods/linked_inventory.h"
#include "game/goods/pile_stock.h"
#include "goods_fixture.h"

namespace tollmere {
namespace {

class StockTest : public GoodsTest {
 protected:
  void SetUp() override {
    // The base SetUp loads the templates that Spawn needs.
    GoodsTest::SetUp();
    // Counts every PlaySFX broadcast, whatever its sound, so a test using it must cause no other
    // sounds.
    EventBroadcaster::GetSubject<Events::PlaySFX>().Subscribe(engine, [this] { landings++; });
  }
  int landings = 0;
};

TEST_F(StockTest, GoodsStockedInOneFrameFlyToTheirSlotsAndLandTogetherWithoutBodies) {
  AlignedStock& stock = MakeStock(20, {5, 0, 0});
  Collectable& a = Spawn(FRUIT, {0, 3, 0});
  Collectable& b = Spawn(FRUIT, {0, 3, 0});
  Collectable& c = Spawn(FISH, {0, 3, 0});
  stock.Stock(a);
  stock.Stock(b);
  stock.Stock(c);
  EXPECT_EQ(stock.FlightCount(), 3u);
  // Goods count from the moment they are stocked, not when they land, so fullness is right during
  // the flight. Bodies and colliders are already off, which keeps physics from pulling at them on
  // the way.
  EXPECT_EQ(stock.StockedCount(), 3);
  EXPECT_FALSE(a.Body()->Enabled());
  EXPECT_FALSE(a.CollisionShape()->Enabled());
  // A flight is still under way after 0.1 s and over by 0.13 s; other tests choose their waits to
  // suit.
  Run(0.1f);
  EXPECT_EQ(landings, 0);
  Run(0.03f);
  EXPECT_EQ(landings, 3);
  EXPECT_EQ(stock.FlightCount(), 0u);
  engine::Object* slots = stock.StockLayout()->LayoutParent();
  EXPECT_EQ(c.GetObject().Parent(), slots);
  // The third good has slot 2, so it rests two units above the stock at (5, 0, 0).
  EXPECT_NEAR(glm::distance(c.GetObject().Position(), glm::vec3(5, 2, 0)), 0, 1e-4f);
}

TEST_F(StockTest, ReleasingAMiddleSlotMovesTheRestDownAndRetargetsTheirFlights) {
  AlignedStock& stock = MakeStock();
  Collectable& s0 = Spawn(FRUIT);
  Collectable& s1 = Spawn(FISH);
  stock.Load(s0);
  stock.Load(s1);
  Collectable& s2 = Spawn(FRUIT, {9, 9, 9});
  Collectable& s3 = Spawn(FRUIT, {9, 9, 9});
  stock.Stock(s2);
  stock.Stock(s3);
  // Frees slot 1 while two goods are in the air. They move from slots 2 and 3 to 1 and 2, and
  // their flights carry on towards the new heights.
  EXPECT_EQ(stock.Release(FISH), &s1);
  EXPECT_EQ(stock.FlightCount(), 2u);
  Run(0.2f);
  EXPECT_EQ(stock.GetInventory(), (std::vector<Collectable*>{&s0, &s2, &s3}));
  EXPECT_NEAR(s2.GetObject().LocalPosition().y, 1, 1e-4f);
  EXPECT_NEAR(s3.GetObject().LocalPosition().y, 2, 1e-4f);
}

TEST_F(StockTest, ReleaseTakesTheHighestSlotOfTheKindOrSlotZero) {
  AlignedStock& stock = MakeStock();
  EXPECT_EQ(stock.Release(FRUIT), nullptr);
  Collectable& low = Spawn(FRUIT);
  Collectable& fish = Spawn(FISH);
  Collectable& high = Spawn(FRUIT);
  for (Collectable* g : {&low, &fish, &high}) stock.Load(*g);
  EXPECT_EQ(stock.Release(Goods::PIG), &low);  // not held: slot 0
  // Once slot 0 is gone the stock holds the fish and then the high fruit, so this takes the last
  // fruit.
  EXPECT_EQ(stock.Release(FRUIT), &high);
  EXPECT_TRUE(stock.Contains(FISH));
  EXPECT_FALSE(stock.Contains(FRUIT));
}

TEST_F(StockTest, DroppedGoodsFlyFreeNeverLandAndShrinkAwayUnlessCollected) {
  AlignedStock& stock = MakeStock();
  Collectable& held = Spawn(FRUIT);
  stock.Load(held);
  Collectable& flying = Spawn(FISH, {4, 4, 4});
  stock.Stock(flying);
  // Pooled goods are counted per template, so the dropped fish does not add to the fruit's number.
  const engine::Template* fruit = CollectableManager::FindTemplate(FRUIT);
  int pooledBefore = ObjectPool::CountPooled(*fruit);
  // Catches one good at rest and one in flight. Both leave the stock, and the flight is cancelled,
  // so no landing is heard later.
  stock.Drop();
  EXPECT_TRUE(stock.IsEmpty());
  EXPECT_FALSE(held.IsCollected());
  EXPECT_TRUE(held.Body()->Enabled());
  Run(0.5f);
  EXPECT_EQ(landings, 0);
  EXPECT_EQ(flying.GetObject().Parent(), nullptr);
  // Now 1.6 s after the drop: the good has begun to shrink but is not yet in the pool, where it is
  // found by 2.1 s.
  Run(1.1f);
  EXPECT_LT(held.GetObject().LocalScale().x, 1);  // shrinking
  Run(0.5f);
  EXPECT_EQ(ObjectPool::CountPooled(*fruit), pooledBefore + 1);
}

TEST_F(StockTest, FullnessFollowsCapacityUnlessInfinite) {
  struct Case {
    int capacity, held, buffer;
    bool infinite, full, fullWithBuffer;
  };
  // Two goods in three places are not full, but with a buffer of 1 they are, as 2 + 1 reaches 3.
  // Load may pass the capacity, so 4 in a stock of 1 still reads as full. An infinite stock
  // ignores both numbers.
  for (Case c : {Case{3, 2, 1, false, false, true}, Case{3, 3, 0, false, true, true}, Case{1, 4, 0, false, true, true},
                 Case{3, 3, 5, true, false, false}}) {
    AlignedStock& stock = MakeStock(c.capacity);
    stock.SetIsInfinite(c.infinite);
    for (int i = 0; i < c.held; i++) stock.Load(Spawn(FRUIT));
    EXPECT_EQ(stock.IsFull(), c.full) << c.capacity << " " << c.held;
    EXPECT_EQ(stock.IsFullIncludingBuffer(c.buffer), c.fullWithBuffer) << c.capacity << " " << c.held;
  }
}

TEST_F(StockTest, CapacityBelowTheCountKeepsEveryGoodWithOneNotice) {
  AlignedStock& stock = MakeStock(10);
  for (int i = 0; i < 5; i++) stock.Load(Spawn(FRUIT));
  int notices = 0;
  // Subscribed after the loads, so the count covers the capacity change alone.
  stock.OnInventoryUpdated().Subscribe(engine, [&] { notices++; });
  stock.SetCapacity(2);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(stock.StockedCount(), 5);
  EXPECT_TRUE(stock.IsFull());
}

TEST_F(StockTest, LayoutsPlaceSlotsByRowColumnAndLayer) {
  // Needs no scene or parent, as slot positions are plain arithmetic in local space.
  PlayerBagLayout bag;
  bag.sizeY = bag.sizeZ = 0.008f;
  // Columns are ten high, so slot 13 is the fourth in the second column: y = 3 * 0.008 = 0.024 and
  // z = -0.008.
  glm::vec3 p = bag.GetStockedPosition(13);
  EXPECT_NEAR(p.y, 0.024f, 1e-6f);
  EXPECT_NEAR(p.z, -0.008f, 1e-6f);
  // A limit of 0 means no split into columns, so slot 13 no longer steps back.
  bag.heightMax = 0;
  EXPECT_NEAR(bag.GetStockedPosition(13).z, 0, 1e-6f);

  WorkPlaceStockLayout grid;
  grid.size = {3, 1, 2};
  struct Case {
    int order;
    glm::vec3 at;
  };
  // A layer holds 3 * 2 = 6 slots, centred on the origin. Order 5 is the far corner of the first
  // layer, and order 6 starts the next one at height 1.
  for (Case c : {Case{0, {-1, 0, -0.5f}}, Case{5, {1, 0, 0.5f}}, Case{6, {-1, 1, -0.5f}}})
    EXPECT_NEAR(glm::distance(grid.GetStockedPosition(c.order), c.at), 0, 1e-6f) << c.order;
  // Height counts started layers: six goods still fill one, the seventh opens a second.
  for (auto [count, height] : std::vector<std::pair<int, float>>{{0, 0}, {1, 1}, {6, 1}, {7, 2}})
    EXPECT_EQ(grid.GetStockHeight(count), height) << count;
}

TEST_F(StockTest, FlightsWaitForALayout) {
  AlignedStock& stock = MakeStock();
  AlignedStockLayout* layout = stock.StockLayout();
  // With no layout there is no slot to fly to. The good stays in flight well past the usual time
  // and lands after the layout is back.
  stock.SetStockLayout(nullptr);
  stock.Stock(Spawn(FRUIT, {3, 3, 3}));
  Run(0.3f);
  EXPECT_EQ(stock.FlightCount(), 1u);
  stock.SetStockLayout(layout);
  Run(0.13f);
  EXPECT_EQ(stock.FlightCount(), 0u);
}

TEST_F(StockTest, ALinkedBagFillsItsFirstMembersAndEmptiesItsLast) {
  AlignedStock& a = MakeStock(2);
  AlignedStock& b = MakeStock(5);
  Collectable& inA = Spawn(FISH);
  a.Load(inA);
  a.Load(Spawn(FRUIT));
  auto& linked = world.Create("Bag").Add<LinkedInventory>();
  linked.AddInventory(a);
  // Compares addresses: with a single member the linked bag hands out that member's own list, not
  // a copy.
  EXPECT_EQ(&linked.GetInventory(), &a.GetInventory());
  linked.AddInventory(b);
  Collectable& next = Spawn(FRUIT);
  // The first member already holds 2 of 2, so the good goes on to the second.
  linked.Stock(next);
  EXPECT_EQ(b.StockedCount(), 1);
  EXPECT_EQ(linked.Peek(), &next);
  // The last member has no fish and, asked directly, would give its slot 0, so the search has to
  // go back to the member that does hold one.
  EXPECT_EQ(linked.Release(FISH), &inA);
  EXPECT_EQ(Ids(linked), (std::vector<int>{FRUIT, FRUIT}));
  EXPECT_EQ(linked.GetCollectableCount(FRUIT), 2);

  int notices = 0;
  linked.OnInventoryUpdated().Subscribe(engine, [&] { notices++; });
  // Removing a member gives one notice and also ends listening to it, so the load that follows
  // goes unreported.
  linked.RemoveInventory(b);
  EXPECT_EQ(notices, 1);
  b.Load(Spawn(FRUIT));
  EXPECT_EQ(notices, 1);
}

TEST_F(StockTest, AFullLinkedBagIgnoresStockAndShrinksALoadedGood) {
  AlignedStock& a = MakeStock(1);
  a.Load(Spawn(FRUIT));
  auto& linked = world.Create("Bag").Add<LinkedInventory>();
  linked.AddInventory(a);
  Collectable& stocked = Spawn(FISH);
  // A full bag leaves a stocked good untouched for its caller. A loaded one is taken over instead,
  // shrunk and returned to its pool, without overfilling the member.
  linked.Stock(stocked);
  EXPECT_FALSE(stocked.IsCollected());
  Collectable& loaded = Spawn(FISH);
  linked.Load(loaded);
  Run(0.6f);
  EXPECT_FALSE(loaded.GetObject().ActiveInHierarchy());  // back in its pool
  EXPECT_EQ(a.StockedCount(), 1);
}

TEST_F(StockTest, ALinkedBagIsFullWithABufferOnlyWhenEveryMemberIs) {
  AlignedStock& a = MakeStock(10);
  AlignedStock& b = MakeStock(5);
  for (int i = 0; i < 8; i++) a.Load(Spawn(FRUIT));
  b.Load(Spawn(FRUIT));
  auto& linked = world.Create("Bag").Add<LinkedInventory>();
  linked.AddInventory(a);
  linked.AddInventory(b);
  // With a buffer of 3 the first member is full (8 + 3 passes 10) but the second is not (1 + 3 = 4
  // of 5). A buffer of 4 brings the second to 5 as well.
  EXPECT_FALSE(linked.IsFullIncludingBuffer(3));
  EXPECT_TRUE(linked.IsFullIncludingBuffer(4));
}

TEST_F(StockTest, APileTakesAnyNumberSilentlyAndGivesTheOldestFirst) {
  auto& pile = world.Create("Pile").Add<PileStock>();
  int notices = 0;
  pile.OnInventoryUpdated().Subscribe(engine, [&] { notices++; });
  Collectable& first = Spawn(FISH);
  pile.Stock(first);
  for (int i = 0; i < 30; i++) pile.Load(Spawn(FRUIT));
  EXPECT_FALSE(pile.IsFull());
  EXPECT_EQ(pile.Peek(), &first);
  // Unlike a stock, a pile does not mark its goods as collected.
  EXPECT_FALSE(first.IsCollected());
  EXPECT_EQ(pile.Release(FISH), &first);
  // Thirty fruits remain, yet a kind the pile lacks gives null, where an aligned stock would give
  // slot 0.
  EXPECT_EQ(pile.Release(FISH), nullptr);
  EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace tollmere
