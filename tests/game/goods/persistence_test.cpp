#include <gtest/gtest.h>

#include "game/goods/inventory_database_linker.h"
#include "goods_fixture.h"

namespace tollmere {
namespace {

constexpr uint64_t BAG = 0, STOCK = 401;

class PersistenceTest : public GoodsTest {
 protected:
  InventoryDatabase& Database() { return *DatabaseCenter::Get<InventoryDatabase>(); }
  std::vector<int> Saved(uint64_t id) { return Database().GetInventory(id); }
};

TEST_F(PersistenceTest, ARestoredStockHoldsItsSavedGoodsInOrderAndWritesNothingBack) {
  Database().UpdateInventory(STOCK, {FISH, FISH, FRUIT, 77});  // 77 has no template any more
  AlignedStock& stock = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(stock, STOCK);
  EXPECT_EQ(Ids(stock), (std::vector<int>{FISH, FISH, FRUIT}));
  EXPECT_EQ(stock.FlightCount(), 0u);
  Run(1);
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
  Database().Save();
  EXPECT_EQ(Saved(BAG).size() + Saved(STOCK).size(), 4u);
  EXPECT_EQ(Saved(STOCK).size(), 2u);
}

TEST_F(PersistenceTest, AStockThatGoesWritesItsLastGoods) {
  AlignedStock& stock = MakeStock();
  InventoryDatabaseLinker::LinkDatabase(stock, STOCK);
  stock.Load(Spawn(FISH));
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
  EventBroadcaster::Broadcast(Events::StageClear{});
  Database().ClearInventory();
  bag.Load(Spawn(FRUIT));
  Run(1);
  Database().Save();
  EXPECT_TRUE(Saved(BAG).empty());
}

}  // namespace
}  // namespace tollmere
