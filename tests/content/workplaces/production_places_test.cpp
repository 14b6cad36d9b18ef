// The pond, the grill and the freezer as the island builds them, wired so that their rules can run: the rod finds
// the pond from its bank, each station holds its own slot, the converters take and give the right goods; and the
// last slot of a farm or a barn hatches its transporter.
#include <gtest/gtest.h>

#include "content/models/model_library.h"
#include "content/places/place.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/beacon.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_stocker.h"
#include "game/goods/stock_full_alert.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/grill.h"
#include "game/workplaces/pond.h"
#include "game/workplaces/transport.h"

namespace content {
namespace {

// Builds one place by its kind in a fresh scene and hands back its root object. The place stands
// off the origin and turned by 90 degrees, so what the tests check cannot rest on a place at zero
// facing straight ahead.
class ProductionPlacesTest : public ::testing::Test {
 protected:
  engine::Object& Build(const std::string& kind) {
    const PlaceBuilder* builder = AllPlaceBuilders().Find(kind);
    EXPECT_NE(builder, nullptr) << kind;
    PlaceBuild build{.scene = scene, .models = engine.Service<ModelLibrary>(), .world = 4};
    Place place{.kind = kind, .at = {2, 0, -3}, .turn = 90};
    std::string error;
    EXPECT_TRUE((*builder)(build, place, error)) << error;
    // The builder returns only success or an error text, so the new object is taken from the end
    // of the scene's root list. This holds only while a builder leaves the place's own root as the
    // last one.
    return *scene.Roots().back();
  }

  engine::Engine engine;
  // Must stay below `engine`: members are initialised in the order they are declared, and this
  // reference comes out of the engine's scene list.
  engine::Scene& scene = engine.scenes.CreateEmpty("World004");
};

TEST_F(ProductionPlacesTest, TheRodFindsThePondFromItsBankAndItsFishWaitInTheReserve) {
  engine::Object& root = Build("pond");
  auto* pond = root.Get<tollmere::Pond>();
  ASSERT_NE(pond, nullptr);
  // Asking for the interface must give the same component as asking for the concrete pond. A
  // second fishing spot on the root, found first, would fail here.
  EXPECT_EQ(root.Get<tollmere::IFishingSpot>(), pond) << "the zone's object is the pond itself";
  auto* zone = root.Get<engine::Collider>();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->IsTrigger());
  // The point to fish at has to be an object of its own, not the root.
  EXPECT_NE(pond->FishingPoint(), &root);
  EXPECT_GE(pond->ReserveCount(), 9) << "more fish than any pond keeps in the water";
  EXPECT_FALSE(pond->fishDropPositions.empty());
  EXPECT_EQ(pond->fishId, tollmere::Goods::FISH);
  EXPECT_EQ(root.GetAllInChildren<tollmere::DragonSlot>(true).size(), 3u);
}

// Both converters run on the same Grill component and differ only in the goods they are given, so
// one body checks both.
TEST_F(ProductionPlacesTest, EachConverterTakesItsGoodAndEachStationHoldsOneSlot) {
  struct Case {
    const char* kind;
    int in, out;
  };
  for (Case c : {Case{"grill", tollmere::Goods::PIG, tollmere::Goods::ROAST},
                 Case{"freezer", tollmere::Goods::FISH, tollmere::Goods::FROZEN_FISH}}) {
    SCOPED_TRACE(c.kind);
    engine::Object& root = Build(c.kind);
    auto* grill = root.Get<tollmere::Grill>();
    ASSERT_NE(grill, nullptr);
    // The field names tell of pigs, but they hold whatever goes in and comes out: for the freezer
    // `pig` is FISH and `pigBBQ` is FROZEN_FISH.
    EXPECT_EQ(grill->pig, c.in);
    EXPECT_EQ(grill->pigBBQ, c.out);
    EXPECT_TRUE(grill->preStock && grill->preStockStocker && grill->postStock && grill->postStockCollector);
    auto* expander = root.Get<tollmere::GrillSlotExpander>();
    ASSERT_NE(expander, nullptr);
    // The expander has to point at the very object that carries the finished goods' stock, or the
    // two would refer to different places.
    EXPECT_EQ(expander->postStockTransform.Get(), &grill->postStock->GetObject());
    auto slots = root.GetAllInChildren<tollmere::DragonSlot>(true);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(grill->stationFirePoints.size(), 3u);
    for (size_t i = 0; i < slots.size(); i++) {
      // A station is taken to be the slot's direct parent. Searching down from it must find one
      // slot; if two slots shared a parent, the search would find two and fail.
      engine::Object* station = slots[i]->GetObject().Parent();
      ASSERT_NE(station, nullptr);
      EXPECT_EQ(station->GetAllInChildren<tollmere::DragonSlot>(true).size(), 1u) << "the row grows station by station";
      // Fire points and slots are matched by index: entry i must hang under the station of slot i,
      // so both lists have to be filled in the same order.
      EXPECT_EQ(grill->stationFirePoints[i]->Parent(), station);
    }
  }
}

TEST_F(ProductionPlacesTest, TheLastSlotOfAFarmOrABarnHatchesItsTransporter) {
  struct Case {
    const char* kind;
    int good;
  };
  for (Case c : {Case{"fruit_farm", tollmere::Goods::FRUIT}, Case{"pig_barn", tollmere::Goods::PIG}}) {
    SCOPED_TRACE(c.kind);
    engine::Object& root = Build(c.kind);
    auto slots = root.GetAllInChildren<tollmere::DragonSlot>(true);
    ASSERT_EQ(slots.size(), 3u);
    auto transporters = root.GetAllInChildren<tollmere::TransporterDragon>(true);
    ASSERT_EQ(transporters.size(), 1u);
    tollmere::TransporterDragon& t = *transporters[0];
    // Looking upward from the transporter must reach the last of the three slots. Hung under an
    // earlier slot, it would still be counted above but fail here.
    EXPECT_EQ(t.GetObject().GetInParent<tollmere::DragonSlot>(), slots.back());
    EXPECT_EQ(t.transportingCollectableId, c.good);
    EXPECT_TRUE(t.bag && t.workerDragon && t.sleepParticle && t.slotPoint);
  }
}

// A zone's beacon hides itself when it wakes without a handler: built in the wrong order, a stock's zone stayed
// hidden and its goods could never be taken, nor an intake fed.
TEST_F(ProductionPlacesTest, EveryGoodsZoneStaysShownWithItsHandler) {
  // Counts of the zones where goods are taken out and of those where they are put in. The farm,
  // the barn and the pond only give goods out; the grill and the freezer also have an intake.
  struct Case {
    const char* kind;
    int takeZones, intakes;
  };
  for (Case c : {Case{"fruit_farm", 1, 0}, Case{"pig_barn", 1, 0}, Case{"pond", 1, 0}, Case{"grill", 1, 1},
                 Case{"freezer", 1, 1}}) {
    SCOPED_TRACE(c.kind);
    engine::Object& root = Build(c.kind);
    int takeZones = 0, intakes = 0;
    for (tollmere::Beacon* beacon : root.GetAllInChildren<tollmere::Beacon>(true)) {
      engine::Object& zone = beacon->GetObject();
      bool takes = zone.Get<tollmere::InventoryCollector>(), gives = zone.Get<tollmere::InventoryStocker>();
      // Beacons whose object has neither a collector nor a stocker serve something else and are
      // left out of the count.
      if (!takes && !gives) continue;
      // Each bool adds 0 or 1, so a zone that had both components would count on both sides.
      takeZones += takes, intakes += gives;
      EXPECT_TRUE(zone.ActiveSelf()) << zone.Name();
      // The beacon must hold the handler that sits on its own object; a handler from some other
      // zone would not match.
      EXPECT_EQ(beacon->Handler(), zone.Get<tollmere::IBeaconHandler>()) << zone.Name();
    }
    // Without the totals, a place with no goods zones at all would pass, since the loop would have
    // nothing to check.
    EXPECT_EQ(takeZones, c.takeZones);
    EXPECT_EQ(intakes, c.intakes);
  }
}

// Every stock a work place fills or the player feeds carries its "FULL" sign, waiting hidden until it is needed.
TEST_F(ProductionPlacesTest, EveryStockCarriesItsFullSign) {
  // The converters have two stocks, one for the raw goods and one for the finished ones; the other
  // places have one.
  struct Case {
    const char* kind;
    size_t stocks;
  };
  for (Case c : {Case{"fruit_farm", 1}, Case{"pig_barn", 1}, Case{"pond", 1}, Case{"grill", 2}, Case{"freezer", 2}}) {
    SCOPED_TRACE(c.kind);
    engine::Object& root = Build(c.kind);
    size_t stocks = 0;
    for (tollmere::AlignedStock* stock : root.GetAllInChildren<tollmere::AlignedStock>(true)) {
      if (stock->GetObject().GetInParent<tollmere::TransporterDragon>()) continue;  // a flying bag, not a stock
      stocks++;
      auto* alert = stock->GetObject().GetInChildren<tollmere::StockFullAlert>(true);
      ASSERT_NE(alert, nullptr) << stock->GetObject().Name();
      // Looks back up from the sign to the nearest stock. This catches a sign that was found below
      // this stock but belongs to another one nested inside it.
      EXPECT_EQ(alert->GetObject().GetInParent<tollmere::AlignedStock>(), stock);
      EXPECT_TRUE(alert->text) << "the sign it grows and shrinks";
    }
    EXPECT_EQ(stocks, c.stocks);
  }
}

}  // namespace
}  // namespace content
