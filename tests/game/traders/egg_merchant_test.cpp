#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/traders/egg_merchant_fixture.h"

namespace tollmere {
namespace {

struct LimitCase {
  std::vector<Kind> kinds;
  int limit;
};

class EggLimitTest : public EggMerchantTest, public ::testing::WithParamInterface<LimitCase> {};

// Island 3's alpha dragon gives 2 eggs and its head start 1: what the nests can take beyond that is for sale.
TEST_P(EggLimitTest, TheLimitCountsEachKindsExpansionsOncePerWorkPlaceOfThatKind) {
  for (Kind kind : GetParam().kinds) Place(kind, 3, 1, true);
  EXPECT_EQ(EggMerchant::ComputePurchaseMax(ISLAND, places, 2, 1), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Islands, EggLimitTest,
    ::testing::Values(LimitCase{{Kind::DragonFruitFarm}, 0}, LimitCase{{Kind::DragonFruitFarm, Kind::DragonFruitFarm}, 3},
                      LimitCase{{Kind::DragonFruitFarm, Kind::PigBarn}, 1},
                      LimitCase{{Kind::DragonFruitFarm, Kind::PigBarn, Kind::Pond}, 1},  // ponds never expand
                      LimitCase{{Kind::Pond}, -3}));

// Two farms (one still locked), a barn and a pond: a limit of 3 + 3 + 1 - 2 - 1 = 4.
class EggMerchantIslandTest : public EggMerchantTest {
 protected:
  void Island(int pondNests) {
    Place(Kind::DragonFruitFarm, 3, 1, true);
    Place(Kind::DragonFruitFarm, 3, 0, false);
    Place(Kind::PigBarn, 2, 1, true);
    Place(Kind::Pond, 6, pondNests, true);
  }
};

TEST_F(EggMerchantIslandTest, WhileOpenNestsOutnumberTheEggsHeOffersTheNextPurchase) {
  Island(2);  // four open nests, the locked farm's not counted
  Open(0);    // one egg, from the head start
  EXPECT_EQ(merchant->PurchaseMax(), 4);
  EXPECT_EQ(Offer(), int(IdGenerator::Req::EggPurchase(1)));
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(OutOfEggsShown());
  EXPECT_FALSE(OpenMoreNestsShown());
}

TEST_F(EggMerchantIslandTest, WhenEveryOpenNestHasItsEggHeAsksForMoreNests) {
  Island(2);
  Purchases().SetEggPurchaseCount(1);
  Open(2);  // 2 from the dragon, 1 bought, 1 from the head start: four eggs for four nests
  EXPECT_EQ(Offer(), IMerchant::SOLD_OUT);
  EXPECT_TRUE(OpenMoreNestsShown());
  EXPECT_FALSE(OutOfEggsShown());
  EXPECT_EQ(offers, 0);
}

// Were he out of eggs here, a nest could stay empty until the alpha dragon's next level, and that level could ask
// for the very goods the empty nest's place makes.
TEST_F(EggMerchantIslandTest, PastTheLastAllowedPurchaseHeStillSellsWhileANestStandsEmpty) {
  Island(6);  // eight open nests
  Purchases().SetEggPurchaseCount(4);
  Open(0);  // five eggs
  EXPECT_EQ(Offer(), int(IdGenerator::Req::EggPurchase(5)));
  EXPECT_FALSE(OutOfEggsShown());
}

TEST_F(EggMerchantIslandTest, AfterTheLastAllowedPurchaseWithEveryNestFilledHeIsOutOfEggs) {
  Island(2);  // four open nests
  Purchases().SetEggPurchaseCount(4);
  Open(0);  // five eggs
  EXPECT_EQ(Offer(), IMerchant::SOLD_OUT);
  EXPECT_TRUE(OutOfEggsShown());
  EXPECT_FALSE(OpenMoreNestsShown());
}

TEST_F(EggMerchantIslandTest, ABoughtEggAppearsOverTheStallFliesIntoHisStockAndTheNextIsOffered) {
  Island(2);
  Open(0);
  std::vector<int> broadcast;
  EventBroadcaster::GetSubject<Events::EggPurchased>().Subscribe(*merchant, [&](const Events::EggPurchased& e) {
    broadcast.push_back(e.eggCount);
  });
  engine::Ref<DragonEgg> bought;
  merchant->OnEggPurchased.Subscribe(*merchant, [&](const engine::Ref<DragonEgg>& egg) { bought = egg; });
  merchant->OnPurchaseComplete();
  ASSERT_TRUE(bought);
  EXPECT_NEAR(glm::distance(bought->GetObject().Position(), glm::vec3(5, EggMerchant::EGG_APPEAR_HEIGHT, 5)), 0, 1e-4f);
  EXPECT_EQ(stock->EggCount(), 1);
  EXPECT_EQ(Purchases().EggPurchaseCount(), 1);
  EXPECT_EQ(broadcast, std::vector<int>{1});
  EXPECT_EQ(Offer(), int(IdGenerator::Req::EggPurchase(2)));
  Run(DragonEggStock::FLIGHT_TIME + 0.05f);
  EXPECT_TRUE(bought->IsInteractable());  // lying ready to be picked up
  EXPECT_NEAR(glm::distance(bought->GetObject().Position(), stock->GetObject().Position()), 0, 1e-3f);
}

TEST_F(EggMerchantIslandTest, ABurstOfSignalsMakesOneUpdateASecondAfterTheLast) {
  Island(2);
  Open(0);
  ASSERT_EQ(offers, 1);
  alpha->OnLevelUp.OnNext(1);
  Run(0.5f);
  places[0]->ExpandSlot();
  Run(0.5f);
  places[2]->ExpandSlot();
  Run(0.9f);
  EXPECT_EQ(offers, 1);
  Run(0.2f);
  EXPECT_EQ(offers, 2);
  Run(2);
  EXPECT_EQ(offers, 2);
}

TEST_F(EggMerchantIslandTest, APurchaseCompletedWithNothingOnSaleGivesNoEgg) {
  Island(2);
  Purchases().SetEggPurchaseCount(1);
  Open(2);
  merchant->OnPurchaseComplete();
  EXPECT_EQ(stock->EggCount(), 0);
  EXPECT_EQ(Purchases().EggPurchaseCount(), 1);
}

}  // namespace
}  // namespace tollmere
