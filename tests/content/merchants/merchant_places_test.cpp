/*
 * Builds each merchant stall through the registered place builders and checks what the game code
 * needs to find on it. Every test goes through the fixture's helper, which looks a builder up by
 * kind, runs it on a fresh scene and hands back the root object it added. The tests then read
 * components off that root, so they cover the wiring between built objects and gameplay components
 * rather than trading itself.
 */
#include <gtest/gtest.h>

#include "content/models/model_library.h"
#include "content/places/place.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/merchants/egg_merchant.h"
#include "game/merchants/gem_merchant.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/requirements/consume_controller.h"

namespace content {
namespace {

class MerchantPlacesTest : public ::testing::Test {
 protected:
  // Returns the scene's last root, which relies on the builder adding the stall as a root and
  // adding it last. A failed build is recorded with the builder's own error text.
  engine::Object& Build(const std::string& kind, engine::Json settings = engine::Json::MakeObject()) {
    const PlaceBuilder* builder = AllPlaceBuilders().Find(kind);
    EXPECT_NE(builder, nullptr) << kind;
    PlaceBuild build{.scene = scene, .models = engine.Service<ModelLibrary>(), .world = 3};
    Place place{.kind = kind, .at = {2, 0, -3}, .turn = 90, .settings = std::move(settings)};
    std::string error;
    EXPECT_TRUE((*builder)(build, place, error)) << error;
    return *scene.Roots().back();
  }

  engine::Engine engine;
  // Bound to a scene owned by the engine member, so the engine must stay declared above it.
  engine::Scene& scene = engine.scenes.CreateEmpty("World003");
};

// A panel over the middle of the screen that claimed presses held the player still.
TEST_F(MerchantPlacesTest, NoStallSignTakesAPressFromTheStick) {
  for (const char* kind : {"upgrade_merchant", "gem_trader", "egg_merchant"}) {
    SCOPED_TRACE(kind);
    engine::Object& stall = Build(kind);
    auto graphics = stall.GetAllInChildren<engine::Graphic>(true);
    // Without this check, a stall with no graphics at all would pass the loop below.
    EXPECT_FALSE(graphics.empty());
    for (auto* graphic : graphics) EXPECT_FALSE(graphic->hitTarget) << graphic->GetObject().Name();
  }
}

TEST_F(MerchantPlacesTest, TheGemTraderTakesAnyGoodAtHisRingAndShowsHisPanel) {
  engine::Object& stall = Build("gem_trader");
  auto* trader = stall.Get<tollmere::GemTraderConsumer>();
  ASSERT_NE(trader, nullptr);
  ASSERT_TRUE(trader->consumeController && trader->beacon && trader->gemMerchantUI);
  EXPECT_TRUE(trader->consumeController->isTrashCan);
  auto* ui = trader->gemMerchantUI.Get();
  EXPECT_TRUE(ui->gemText && ui->leftFillImage && ui->activeObject && ui->inactiveObject);
  EXPECT_TRUE(ui->threeCollectableImage && ui->fourCollectableImage && ui->fiveCollectableImage);
  EXPECT_GE(stall.Get<tollmere::GemMerchant>()->appearVFXId, 0);
}

TEST_F(MerchantPlacesTest, TheEggMerchantsStockTakesTheIdItIsGiven) {
  engine::Json settings = engine::Json::MakeObject();
  // Stored as an unsigned 64-bit number, and read back below through the stock's own id.
  settings["stock_id"] = engine::Json(uint64_t(98123));
  engine::Object& stall = Build("egg_merchant", settings);
  auto* merchant = stall.Get<tollmere::EggMerchant>();
  ASSERT_NE(merchant, nullptr);
  ASSERT_TRUE(merchant->eggStock && merchant->uiOutOfEggs && merchant->uiOpenMoreNest);
  EXPECT_EQ(merchant->eggStock->Id(), 98123u);
  EXPECT_GE(merchant->eggStock->places.size(), 3u);
  EXPECT_FALSE(merchant->uiOutOfEggs->ActiveSelf());
  EXPECT_FALSE(merchant->uiOpenMoreNest->ActiveSelf());
}

}  // namespace
}  // namespace content
