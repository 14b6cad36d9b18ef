// What closes while invaders are about, and what opens again after.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/locked_work_place_zone.h"
#include "game/eggs/hatch_controller.h"
#include "game/goods/beacon.h"
#include "game/goods/goods_fixture.h"
#include "game/invasions/invasion_controller.h"
#include "game/invasions/invasion_reactions.h"
#include "game/merchants/merchant.h"

namespace tollmere {
namespace {

// The tests fire the controller's two subjects by hand, so the reactions are checked without an
// invasion being run.
class InvasionReactionsTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    // The alpha dragon has to exist first because it is passed by reference. The zones, nests and
    // merchants come after this call, so the reactions cannot work from a list taken here.
    reactions.Inject(controller, *alpha, nullptr);
  }

  // A zone that stands shown, as its owner leaves it once linked.
  Beacon& Zone(engine::Object& o) {
    auto& b = o.Add<Beacon>();
    Frame();
    b.Activate();
    return b;
  }

  // The beacon is linked before the nest is marked as waiting, and it sits on a child object, so
  // closing the ring leaves the nest itself active.
  HatchController& Nest(bool waiting) {
    engine::Object& o = world.Create("Nest");
    auto& nest = o.Add<HatchController>();
    nest.beacon = Zone(world.Create("Nest Zone", &o));
    if (waiting) nest.SetWaitingEgg();
    return nest;
  }

  // Members are destroyed in reverse order, so the reactions go before the controller they were
  // given.
  AlphaDragonController* alpha = nullptr;
  InvasionEventController controller;
  InvasionReactions reactions;
};

TEST_F(InvasionReactionsTest, LockedPlacesAndWaitingNestsCloseForTheInvasionAndOpenAfter) {
  engine::Object& lockedObject = world.Create("Locked Farm");
  lockedObject.Add<LockedWorkPlaceZone>();
  Beacon& lockedZone = Zone(lockedObject);
  HatchController& waiting = Nest(true);
  HatchController& hatching = Nest(false);

  // No frame runs between the notification and the checks, so the closing must be done by the time
  // OnNext returns.
  controller.OnInvasionStart.OnNext();
  EXPECT_FALSE(lockedZone.GetObject().ActiveSelf());
  EXPECT_FALSE(waiting.beacon->GetObject().ActiveSelf());
  EXPECT_TRUE(hatching.beacon->GetObject().ActiveSelf()) << "a nest that is not waiting for an egg keeps its ring";

  controller.OnInvasionEnd.OnNext();
  EXPECT_TRUE(lockedZone.GetObject().ActiveSelf());
  EXPECT_TRUE(waiting.beacon->GetObject().ActiveSelf());
}

// The nest is open at the start and closed by it, then loses its waiting state. Reopening must
// therefore look at the nest as it is at the end, not at what the start closed.
TEST_F(InvasionReactionsTest, ANestThatStoppedWaitingMeanwhileStaysClosed) {
  HatchController& nest = Nest(true);
  controller.OnInvasionStart.OnNext();
  nest.SetNotWaitingEgg();
  controller.OnInvasionEnd.OnNext();
  EXPECT_FALSE(nest.beacon->GetObject().ActiveSelf());
}

// Merchants take nothing while invaders are about. After, one whose last sale completed meanwhile stays shut, as
// does the alpha dragon's ring once its island is done.
TEST_F(InvasionReactionsTest, MerchantsReopenAfterUnlessTheySoldOutMeanwhileAndADoneAlphaStaysShut) {
  // Each zone has the same name, so the failure message further down prints the name of the zone's
  // parent.
  auto merchant = [&](const char* name) -> MerchantConsumer& {
    engine::Object& o = world.Create(name);
    auto& m = o.Add<MerchantConsumer>();
    m.beacon = Zone(world.Create("Zone", &o));
    return m;
  };
  MerchantConsumer& open = merchant("Open Merchant");
  MerchantConsumer& sellingOut = merchant("Selling Out");
  alpha->alphaDragonBeacon = Zone(world.Create("Alpha Zone", &alpha->GetObject()));
  // The last check of this test rests on this: an alpha dragon with levels left would be no
  // example of a finished island.
  ASSERT_TRUE(alpha->IsLevelMax()) << "a bare alpha dragon is at its last level";

  controller.OnInvasionStart.OnNext();
  for (Beacon* b : {open.beacon.Get(), sellingOut.beacon.Get(), alpha->GetBeacon()})
    EXPECT_FALSE(b->GetObject().ActiveSelf()) << b->GetObject().Parent()->Name();
  sellingOut.SetSoldOut();
  controller.OnInvasionEnd.OnNext();
  EXPECT_TRUE(open.beacon->GetObject().ActiveSelf());
  EXPECT_FALSE(sellingOut.beacon->GetObject().ActiveSelf());
  EXPECT_FALSE(alpha->GetBeacon()->GetObject().ActiveSelf()) << "the island is done";
}

}  // namespace
}  // namespace tollmere
