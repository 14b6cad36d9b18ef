#include <cmath>

#include "game/traders/trader_fixture.h"

namespace tollmere {
namespace {

constexpr int ISLAND = 3;

struct LevelCase {
  int level;
  float request;
  const char* shownAtStart;
};

class GemTradeLevelTest : public TraderTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GemTradeLevelTest, EachLevelAsksTheRequestTimesTheRatioOncePerLevelAbove1) {
  Gems().SetTradeLevel(ISLAND, GetParam().level);
  MakeTrader(ISLAND);
  EXPECT_FLOAT_EQ(trader.consumer->MaxRequest(), GetParam().request);
  EXPECT_EQ(trader.paid->Get(), GetParam().shownAtStart);
  EXPECT_FLOAT_EQ(trader.fill->settings.amount, 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, GemTradeLevelTest,
                         ::testing::Values(LevelCase{1, 100, "0/100"}, LevelCase{2, 150, "0/150"},
                                           LevelCase{3, 225, "0/225"}));

TEST_F(TraderTest, AnyGoodCountsItsTradeValueTowardTheRequest) {
  MakeTrader(ISLAND);
  PayAll({FRUIT, PIG, FISH, ESSENCE});
  EXPECT_EQ(trader.paid->Get(), "60/100");
  EXPECT_FLOAT_EQ(trader.fill->settings.amount, 0.6f);
  EXPECT_EQ(trader.requests, 4);  // a good worth nothing is still taken
  EXPECT_FLOAT_EQ(Saved(ISLAND).discount, 60);
}

TEST_F(TraderTest, TheGoodThatCompletesALevelPaysFiveGemsAndTheNextLevelStartsAfresh) {
  MakeTrader(ISLAND);
  PayAll({PIG, PIG, FRUIT, FRUIT});  // 80 of 100
  int gems = Gems().MetaGoodCount();
  Pay(PIG);                          // worth 30 with 20 to go
  EXPECT_EQ(trader.trades, 1);
  EXPECT_EQ(Gems().MetaGoodCount() - gems, GemTraderConsumer::GEMS_PER_TRADE);
  EXPECT_EQ(trader.consumer->LevelProperty().Value(), 2);
  EXPECT_EQ(trader.paid->Get(), "0/150");  // the 10 paid over is dropped
  EXPECT_EQ(Saved(ISLAND).level, 2);
  EXPECT_FLOAT_EQ(Saved(ISLAND).discount, 0);
}

TEST_F(TraderTest, ARestartResumesTheLevelWithWhatWasAlreadyPaid) {
  Gems().SetTradeLevel(ISLAND, 2);
  Gems().SetTradeDiscount(ISLAND, 40);
  MakeTrader(ISLAND);
  EXPECT_EQ(trader.paid->Get(), "40/150");
  EXPECT_NEAR(trader.fill->settings.amount, 40 / 150.f, 1e-5f);
  EXPECT_TRUE(trader.zone->GetObject().ActiveInHierarchy() && trader.open->ActiveSelf());
}

TEST_F(TraderTest, TheGoodThatCompletesTheLastLevelSellsHimOutYetStillFliesAndEnds) {
  Gems().SetTradeLevel(ISLAND, 3);
  Gems().SetTradeDiscount(ISLAND, 200);
  MakeTrader(ISLAND);
  TestPlayer& player = Player({PIG});
  StandIn(*trader.zone, player);
  Collectable& last = Pay(PIG);
  engine::Ref<Collectable> flying(last);
  EXPECT_TRUE(trader.consumer->IsSoldOut());
  EXPECT_EQ(trader.trades, 1);
  EXPECT_EQ(trader.requests, 0);  // the tutorial hears no request of a trader who is gone
  EXPECT_FALSE(trader.open->ActiveSelf());
  EXPECT_TRUE(trader.closed->ActiveSelf());
  EXPECT_FALSE(trader.consumer->consumeController->Paying());
  Run(GemTraderConsumer::FLIGHT_TIME + 0.05f);
  EXPECT_EQ(trader.consumer->GoodsInFlight(), 0u);
  EXPECT_FALSE(flying && flying->GetObject().ActiveInHierarchy());
}

TEST_F(TraderTest, ATraderSoldOutBeforeARestartStaysClosed) {
  Gems().SetTradeLevel(ISLAND, 4);
  MakeTrader(ISLAND);
  EXPECT_TRUE(trader.consumer->IsSoldOut());
  EXPECT_FALSE(trader.open->ActiveSelf());
  EXPECT_TRUE(trader.closed->ActiveSelf());
}

TEST_F(TraderTest, StandingInHisRingHandsOverTheWholeBagWhateverItHolds) {
  MakeTrader(ISLAND);
  TestPlayer& player = Player({FISH, FRUIT, FISH});
  StandIn(*trader.zone, player);
  Run(1);
  EXPECT_TRUE(player.bag->GetInventory().empty());
  EXPECT_EQ(trader.paid->Get(), "50/100");
}

struct PictureCase {
  int world;
  bool three, four, five;
};

class GemTradePictureTest : public TraderTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(GemTradePictureTest, ThePanelShowsThePictureOfAsManyGoodsAsTheTradeTakes) {
  MakeTrader(GetParam().world);
  EXPECT_EQ(trader.three->ActiveSelf(), GetParam().three);
  EXPECT_EQ(trader.four->ActiveSelf(), GetParam().four);
  EXPECT_EQ(trader.five->ActiveSelf(), GetParam().five);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GemTradePictureTest,
                         ::testing::Values(PictureCase{3, true, false, false}, PictureCase{4, false, true, false},
                                           PictureCase{5, false, false, true}));

}  // namespace
}  // namespace tollmere
