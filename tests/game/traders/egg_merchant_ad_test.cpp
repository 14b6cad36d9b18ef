// The showcase's egg merchant: he offers the next sale as soon as one is paid, hands over each sale's eggs a
// moment apart, and never runs out however often he sells.
#include "game/foundation/data/id_generator.h"
#include "game/merchants/egg_merchant_ad.h"
#include "game/traders/egg_merchant_fixture.h"

namespace tollmere {
namespace {

class EndlessEggMerchantTest : public EggMerchantTest, public ::testing::WithParamInterface<int> {
 protected:
  EggMerchant_Ad& OpenEndless(int eggsPerSale) {
    engine::Object& root = world.Create("Egg Merchant");
    root.SetPosition({5, 0, 5});
    auto& merchant = root.Add<EggMerchant_Ad>();
    merchant.eggPerPurchase = eggsPerSale;
    stock = &world.Create("Egg Stock", &root).Add<DragonEggStock>();
    stock->places = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    merchant.eggStock = *stock;
    merchant.Inject(&eggs);
    merchant.Initialize();
    return merchant;
  }
  static int Sale(int n) { return int(IdGenerator::Req::EggPurchase(n)); }
};

TEST_P(EndlessEggMerchantTest, EverySaleHandsOverItsEggsAndOffersTheNextWithoutEnd) {
  const int eggsPerSale = GetParam(), sales = 40;
  EggMerchant_Ad& merchant = OpenEndless(eggsPerSale);
  EXPECT_EQ(merchant.RequirementId().Value(), Sale(1));
  EXPECT_EQ(merchant.PurchaseMax(), INT_MAX);
  for (int n = 1; n <= sales; n++) {
    merchant.OnPurchaseComplete();
    EXPECT_EQ(stock->EggCount(), (n - 1) * eggsPerSale + 1) << "the first egg comes at once, sale " << n;
    EXPECT_EQ(merchant.RequirementId().Value(), Sale(n)) << "counted once its eggs are out";
    Run(eggsPerSale * (EggMerchant_Ad::EGG_GAP + FRAME) + FRAME);  // each wait ends on a frame
    EXPECT_EQ(stock->EggCount(), n * eggsPerSale);
    EXPECT_EQ(merchant.RequirementId().Value(), Sale(n + 1));
  }
  EXPECT_EQ(merchant.PurchaseCount(), sales);
}

INSTANTIATE_TEST_SUITE_P(EggsPerSale, EndlessEggMerchantTest, ::testing::Values(1, 3));

TEST_F(EndlessEggMerchantTest, AGiftOfEggsCountsNoSale) {
  EggMerchant_Ad& merchant = OpenEndless(2);
  merchant.GiveEgg();
  Run(2 * (EggMerchant_Ad::EGG_GAP + FRAME) + FRAME);
  EXPECT_EQ(stock->EggCount(), 2);
  EXPECT_EQ(merchant.PurchaseCount(), 0);
  EXPECT_EQ(merchant.RequirementId().Value(), Sale(1));
}

}  // namespace
}  // namespace tollmere
