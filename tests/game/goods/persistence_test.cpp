/*
 * Checks the link between a stock and its saved record, then the sign shown over a full stock.
 * Linking first fills the stock from the record; later changes are written back after a quiet
 * spell, on a database save, or when the stock goes. A stage clear ends both the links and the
 * sign. The sign's state flips at once, while its scale follows over several frames.
 */
#include <gtest/gtest.h>

#include "game/goods/aligned_stock_layout.h"
#include "game/goods/inventory_database_linker.h"
#include "game/goods/stock_full_alert.h"
#include "goods_fixture.h"

namespace tollmere {
namespace {

// Two different record keys, so a good that moves between stocks can be counted on both sides.
constexpr uint64_t BAG = 0, STOCK = 401;

class PersistenceTest : public GoodsTest {
 protected:
  InventoryDatabase& Database() { return *DatabaseCenter::Get<InventoryDatabase>(); }
  std::vector<int> Saved(uint64_t id) { return Database().GetInventory(id); }
};

TEST_F(PersistenceTest, ARestoredStockHoldsItsSavedGoodsInOrderAndWritesNothingBack) {
  // Written before the link is made, since linking is what reads the record into the stock.
  Database().UpdateInventory(STOCK, {FISH, FISH, FRUIT, 77});  // 77 has no template any more
  AlignedStock& stock = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(stock, STOCK);
  EXPECT_EQ(Ids(stock), (std::vector<int>{FISH, FISH, FRUIT}));
  EXPECT_EQ(stock.FlightCount(), 0u);
  Run(1);
  // Filling the stock does not count as a change, so the unknown 77 survives in the record. The
  // next real change writes what the stock holds, and 77 disappears.
  EXPECT_EQ(Saved(STOCK), (std::vector<int>{FISH, FISH, FRUIT, 77}));
  stock.Load(Spawn(FRUIT));
  Run(0.6f);
  EXPECT_EQ(Saved(STOCK), (std::vector<int>{FISH, FISH, FRUIT, FRUIT}));
}

TEST_F(PersistenceTest, ABurstOfChangesIsWrittenOnceItsQuiet) {
  AlignedStock& stock = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(stock, STOCK);
  for (int i = 0; i < 10; i++) {
    stock.Stock(Spawn(FRUIT));
    // A gap of 0.1 s is too short to count as quiet, so nothing is written during the whole
    // second. After the loop 0.1 + 0.45 = 0.55 s have passed since the last good, which is enough.
    Run(0.1f);
  }
  EXPECT_TRUE(Saved(STOCK).empty());
  Run(0.45f);
  EXPECT_EQ(Saved(STOCK).size(), 10u);
}

TEST_F(PersistenceTest, ASaveInTheMiddleOfABurstNeitherLosesNorDoublesAGood) {
  AlignedStock& bag = MakeStock();
  AlignedStock& stock = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(bag, BAG);
  InventoryDatabaseLinker::LinkDatabase(stock, STOCK);
  for (int i = 0; i < 4; i++) bag.Load(Spawn(FRUIT));
  Run(1);
  stock.Stock(*bag.Release(FRUIT));
  Run(0.1f);
  stock.Stock(*bag.Release(FRUIT));
  // Saves while both stocks still have unwritten changes. The two records must show the same
  // moment, 2 + 2 goods; an old bag record of 4 beside the new 2 would make six.
  Database().Save();
  EXPECT_EQ(Saved(BAG).size() + Saved(STOCK).size(), 4u);
  EXPECT_EQ(Saved(STOCK).size(), 2u);
}

TEST_F(PersistenceTest, AStockThatGoesWritesItsLastGoods) {
  AlignedStock& stock = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(stock, STOCK);
  stock.Load(Spawn(FISH));
  // The good was loaded in this same frame, so its write is still waiting; the link has to make it
  // as it closes instead of dropping it.
  stock.GetObject().Destroy();
  Frame();
  EXPECT_EQ(Saved(STOCK), (std::vector<int>{FISH}));
  EXPECT_EQ(InventoryDatabaseLinker::LiveLinks(), 0u);
  Database().Save();  // the link is gone: nothing reads the stock
}

TEST_F(PersistenceTest, TheStageClearEndsTheLinksBeforeTheRecordsAreCleared) {
  AlignedStock& bag = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(bag, BAG);
  bag.Load(Spawn(FRUIT));
  // Has to come before the clear. A live link would write the bag back on the next change or save,
  // and the load, wait and save below try exactly that.
  EventBroadcaster::Broadcast(Events::StageClear{});
  Database().ClearInventory();
  bag.Load(Spawn(FRUIT));
  Run(1);
  Database().Save();
  EXPECT_TRUE(Saved(BAG).empty());
}

// A work-place stock of one slot per layer, so that its height is its count, with its "FULL" sign.
class StockFullAlertTest : public GoodsTest {
 protected:
  AlignedStock& MakeStack(int capacity) {
    engine::Object& o = world.Create("Stock");
    engine::Object& holder = world.Create("Slots", &o);
    auto& layout = o.Add<WorkPlaceStockLayout>();
    layout.layoutParent = holder;
    layout.size = {1, 1, 1};
    auto& stock = o.Add<AlignedStock>(&layout);
    stock.SetCapacity(capacity);
    return stock;
  }
  StockFullAlert& AddAlert(AlignedStock& stock) {
    // The alert is a child of the stock, so its local y is a height above the stock's base.
    engine::Object& alert = world.Create("Full Alert", &stock.GetObject());
    auto& component = alert.Add<StockFullAlert>();
    // Set before the first frame, which the tests run right after adding the alert.
    component.text = world.Create("Full Sign", &alert);
    return component;
  }
  static float Scale(const StockFullAlert& alert) { return alert.text->LocalScale().x; }
};

TEST_F(StockFullAlertTest, ItRisesOverTheFullStockShrinksWhenAGoodGoesAndEndsWithTheStageClear) {
  AlignedStock& stock = MakeStack(2);
  StockFullAlert& alert = AddAlert(stock);
  Frame();
  EXPECT_FALSE(alert.Showing());
  EXPECT_FLOAT_EQ(Scale(alert), 0);

  stock.Load(Spawn(FRUIT));
  stock.Load(Spawn(FRUIT));
  EXPECT_TRUE(alert.Showing());
  EXPECT_FLOAT_EQ(alert.GetObject().LocalPosition().y, 2.1f) << "the stock's height plus 0.1";
  // Showing is already true while the sign grows: it is part way at 0.25 s and has reached full
  // size by 0.55 s.
  Run(0.25f);
  EXPECT_GT(Scale(alert), 0.2f) << "growing";
  Run(0.3f);
  EXPECT_NEAR(Scale(alert), 1, 1e-4);

  stock.Release(FRUIT);
  EXPECT_FALSE(alert.Showing());
  Run(0.4f);
  EXPECT_NEAR(Scale(alert), 0, 1e-4) << "shrunk in 0.35 s";

  stock.Load(Spawn(FRUIT));
  Run(0.6f);
  EXPECT_NEAR(Scale(alert), 1, 1e-4);
  // The stock is still full here, so it is the event and not a release that switches the sign off.
  EventBroadcaster::Broadcast(Events::StageClear{});
  EXPECT_FALSE(alert.text->ActiveSelf());
}

TEST_F(StockFullAlertTest, OverAStockFullAlreadyItShowsAtOnce) {
  AlignedStock& stock = MakeStack(1);
  // Loaded before the alert exists, so no later change will announce it; the alert has to look at
  // the stock when it starts.
  stock.Load(Spawn(FISH));
  StockFullAlert& alert = AddAlert(stock);
  Frame();
  EXPECT_TRUE(alert.Showing());
  EXPECT_FLOAT_EQ(Scale(alert), 1) << "no animation";
  EXPECT_FLOAT_EQ(alert.GetObject().LocalPosition().y, 1.1f);
}

}  // namespace
}  // namespace tollmere
