/*
 * Checks what the merchants offer and what they remember: upgrades until they are sold out, the
 * number of eggs bought, and gems with the state of each trader. The tables are given as text to
 * the constructors, and Load then adds the saved state. Each save test restarts and loads again,
 * so a value that was only held in memory shows up as lost.
 */
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "data_fixture.h"

namespace tollmere {
namespace {

// The rows are out of order on purpose. An unknown upgrade type drops its row, but an unknown work
// place such as Barn only becomes None and the upgrade stays.
constexpr std::string_view UPGRADES =
    "upgrade_type,workplace_type,world,id,popup_name,icon_name,short_desc_key\n"
    "Speed,None,3,99005,Up5,i5,d5\n"
    "Worker,PigBarn,1,99001,Up1,i1,d1\n"
    "Jump,None,1,99009,Up9,i9,d9\n"  // no such upgrade: skipped
    "Transporter,Barn,2,99003,Up3,i3,d3\n"
    "Speed,None,1,99002,Up2,i2,d2\n";

TEST_F(DataTest, UpgradesOfEarlierWorldsStayOnOfferUntilBought) {
  UpgradeMerchantDatabase upgrades(UPGRADES);
  upgrades.Load();
  upgrades.MarkUpgradeSoldOut(99002);
  // Offers come back sorted and not in table order, which begins with 99005. 99002 is absent
  // because it was just sold out.
  std::vector<UpgradeData> expected = {{99001, UpgradeType::Worker, DragonWorkPlaceType::PigBarn},
                                       {99003, UpgradeType::Transporter, DragonWorkPlaceType::None},
                                       {99005, UpgradeType::Speed, DragonWorkPlaceType::None}};
  EXPECT_EQ(upgrades.GetUpgradeDatas(3), expected);
  EXPECT_TRUE(upgrades.GetUpgradeDatas(0).empty());
  EXPECT_EQ(upgrades.GetPopUpName(99003), "Up3");
  EXPECT_EQ(upgrades.GetUpgradeResources(99001)->icon, "UIAtlas/i1");
  upgrades.Save();
  Restart();
  UpgradeMerchantDatabase later(UPGRADES);
  later.Load();
  // World 1 has two valid upgrades, and only 99001 is left because the sale of 99002 was saved.
  EXPECT_EQ(later.GetUpgradeDatas(1).size(), 1u);
}

TEST_F(DataTest, EggPurchasesCountPerWorld) {
  EggMerchantDatabase eggs;
  eggs.Load();
  eggs.IncreaseCount();
  eggs.IncreaseCount();
  eggs.Save();
  Restart();
  eggs.Load();
  EXPECT_EQ(eggs.EggPurchaseCount(), 2);
  // The same counter serves one world after another, so it is set back to 0 and not kept for each
  // world.
  eggs.ResetCount();
  EXPECT_EQ(eggs.EggPurchaseCount(), 0);
}

// The last column is a list of good ids parted by slashes.
constexpr std::string_view TRADES =
    "world,reward,maxTrade,defaultRequest,requestRatio,collectable\n"
    "1,5,3,20,1.5,0/1/2\n"
    "4,5,4,30,2,0/1/2/3\n";

TEST_F(DataTest, GemsSaveOnEveryCountChangeAndHasGoodStaysSet) {
  MetaGoodDatabase gems(TRADES);
  gems.Load();
  engine::Lifetime hud;
  std::vector<int> counts;
  gems.OnChangeCount().Subscribe(hud, [&](int count) { counts.push_back(count); });
  gems.AddMetaGoodCount(5);
  gems.AddMetaGoodCount(-8);
  // Subscribers hear the new total, not the change. Nothing stops it at 0: 5 - 8 gives -3.
  EXPECT_EQ(counts, (std::vector<int>{5, -3}));
  EXPECT_TRUE(gems.MetaGoodData().hasGood) << "spending never clears it";
  ASSERT_TRUE(Saved("meta_goods_data"));
  EXPECT_EQ((*Saved("meta_goods_data"))["count"].AsInt(), -3);
  gems.UpdateGetRVMetaTime(1'700'000'000);
  gems.SetTradeDiscount(6, 2.5f);
  // The time and the discount are held in memory so far; the saved record still has the old time.
  EXPECT_EQ((*Saved("meta_goods_data"))["lastRVTime"].AsDate(), MIN_DATE_TIME) << "waits for the next save";
  // No Save() follows, so the waiting time and discount reach the later database along with this
  // change.
  gems.SetTradeLevel(7, 3);
  Restart();
  MetaGoodDatabase later(TRADES);
  later.Load();
  EXPECT_EQ(later.MetaGoodData().lastRVTime, 1'700'000'000);
  // Setting one half of a trader's state creates the other: a discount alone comes with level 1, a
  // level alone with discount 0.
  EXPECT_EQ(later.MetaGoodData().tradeState.at(6), (MetaGoodMerchantState{1, 2.5f}));
  EXPECT_EQ(later.MetaGoodData().tradeState.at(7), (MetaGoodMerchantState{3, 0}));
}

TEST_F(DataTest, TradersWalkDownToTheNearestLowerWorld) {
  MetaGoodDatabase gems(TRADES);
  EXPECT_EQ(gems.GetMetaGoodTradeData(3).requestCollectables, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(gems.GetMetaGoodTradeData(9).requestRatio, 2.f) << "1 serves for 1.0 in a float column";
  // Below the first row the trader of world 1 is used, unlike the free supplies, which offer
  // nothing in world 0.
  EXPECT_EQ(gems.GetMetaGoodTradeData(0).maxTrade, 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DataTest, ATraderListThatIsNotGoodIdsIsReported) {
  MetaGoodDatabase gems(
      "world,reward,maxTrade,defaultRequest,requestRatio,collectable\n"
      "1,5,3,20,1.5,0/fish/2\n");
  EXPECT_TRUE(Logged(errors, "Tables/meta_good_data: line 2, column 6"));
  // Only the bad element is left out; the ids around it are kept in order.
  EXPECT_EQ(gems.GetMetaGoodTradeData(1).requestCollectables, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace tollmere
