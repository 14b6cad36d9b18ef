/*
 * Follows an upgrade sale from the first good paid to the offer after it. The consumer tests drive
 * the stall by hand, while the controller tests let UpgradeMerchantController choose the offer,
 * record the sale and start the result sequence. The sequence tests skip the sale and call Play()
 * directly, after injecting the workplaces, power-up player or videos a case needs. The reveal
 * tests cover when the merchant first appears. Waits are mostly checked by running just short of a
 * moment and then just past it.
 */
#include <gtest/gtest.h>

#include "game/ads/rewarded_ad_adapter.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/player/player_celebrations.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_task.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/transport.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/workers/worker_dragon.h"
#include "game/merchants/merchant_fixture.h"
#include "game/workplaces/open_farm.h"

namespace tollmere {
namespace {

class MerchantConsumerTest : public MerchantTest {};

// Four fruit against a demand of three show that paying stops at the requirement. Payment and sale
// are separate moments: the requirement is satisfied when the third fruit is recorded, the sale is
// reported when it lands. The 300-frame bound ends the wait if the goods are never taken.
TEST_F(MerchantConsumerTest, TheSaleCompletesWhenTheLastGoodLandsHalfASecondAfterItWasPaid) {
  Require(SPEED_1, {{FRUIT, 3}});
  Stall& s = Merchant();
  Offer(SPEED_1);
  TestPlayer& player = Player({FRUIT, FRUIT, FRUIT, FRUIT});
  StandIn(*s.zone, player);
  for (int frame = 0; frame < 300 && !s.handler->CheckRequirementsSatisfied(); frame++) Frame();
  ASSERT_TRUE(s.handler->CheckRequirementsSatisfied());
  double lastPaid = engine::Time::Now();
  EXPECT_EQ(s.zone->PlayerInside(), nullptr);  // forced out: the fourth fruit stays in the bag
  EXPECT_EQ(Count(*player.bag, FRUIT), 1);
  while (s.sales == 0 && engine::Time::Now() - lastPaid < 2) Frame();
  EXPECT_EQ(s.sales, 1);
  EXPECT_NEAR(engine::Time::Now() - lastPaid, MerchantConsumer::FLIGHT_TIME, 0.021);
  EXPECT_EQ(s.consumer->GoodsInFlight(), 0u);
  EXPECT_FALSE(Upgrades().IsSoldOut(SPEED_1));  // marking it sold is the controller's
}

// A stall with no offer set counts as sold out. Setting one has to turn all four states over: no
// longer sold out, sign off, panel and ring on.
TEST_F(MerchantConsumerTest, AMerchantWithNothingToSellShowsTheSignAndNoPanelOrRing) {
  Stall& s = Merchant();
  EXPECT_TRUE(s.consumer->IsSoldOut());
  EXPECT_TRUE(s.soldOut->ActiveSelf());
  EXPECT_FALSE(s.panel->GetObject().ActiveSelf());
  EXPECT_FALSE(s.zone->GetObject().ActiveSelf());
  Require(SPEED_1, {{FRUIT, 3}});
  Offer(SPEED_1);
  EXPECT_FALSE(s.consumer->IsSoldOut());
  EXPECT_FALSE(s.soldOut->ActiveSelf());
  EXPECT_TRUE(s.panel->GetObject().ActiveSelf());
  EXPECT_TRUE(s.zone->GetObject().ActiveSelf());
}

// The game saved while the last good was in the air: after the restart nothing more can be paid, so the sale
// must complete as soon as the offer is set up again, or the island can never be finished.
TEST_F(MerchantConsumerTest, AnOfferFoundPaidInFullWhenItIsSetUpCompletesAtOnce) {
  Require(SPEED_1, {{FRUIT, 3}});
  // Paid before the stall exists, so no good will land to report the sale; setting the offer has
  // to notice it.
  Payments().Pay(SPEED_1, FRUIT, 3);
  Stall& s = Merchant();
  Offer(SPEED_1);
  EXPECT_EQ(s.sales, 1);
}

TEST_F(MerchantConsumerTest, ASaleCompletesOnceHoweverOftenItIsReported) {
  Require(SPEED_1, {{FRUIT, 3}});
  Stall& s = Merchant();
  Offer(SPEED_1);
  s.merchant->OnPurchaseComplete();
  s.merchant->OnPurchaseComplete();
  EXPECT_EQ(s.sales, 1);
}

// The good must leave the in-flight count although nothing was recorded for it, and its landing
// must not be taken for the end of the sale, as the three fruit are still owed. Running 0.6 s
// outlasts the half-second flight.
TEST_F(MerchantConsumerTest, AGoodTheOfferDoesNotListIsNotRecordedButStillFliesAndEnds) {
  Require(SPEED_1, {{FRUIT, 3}});
  Stall& s = Merchant();
  Offer(SPEED_1);
  s.consumer->Consume(Spawn(FISH));
  EXPECT_EQ(Payments().GetPaidAmount(SPEED_1, FISH), 0);
  EXPECT_EQ(s.consumer->GoodsInFlight(), 1u);
  Run(0.6f);
  EXPECT_EQ(s.consumer->GoodsInFlight(), 0u);
  EXPECT_EQ(s.sales, 0);
}

class UpgradeMerchantTest : public MerchantTest {
 protected:
  // Needs Merchant() to have run, since the stall's merchant is handed over here. Initialize()
  // follows Inject() because it picks the first offer using what was injected.
  UpgradeMerchantController& Controller(int worldId) {
    World w{worldId, worldId};
    controller.Inject(w, stall.merchant, sequence, nullptr);
    controller.Initialize();
    return controller;
  }
  UpgradeMerchantController controller;
};

// Island 3 draws on the rows of worlds 1 to 3: 99001 is sold, 99002 goes on offer, and 99004 and
// 99007 stay in the queue. The queue holds neither the current offer nor the row of world 9.
TEST_F(UpgradeMerchantTest, UpgradesLeftUnsoldOnEarlierIslandsAreOfferedFirst) {
  Upgrades().MarkUpgradeSoldOut(SPEED_1);
  Merchant();
  Controller(3);
  EXPECT_EQ(stall.merchant->RequirementId().Value(), BAG_1);
  ASSERT_EQ(controller.Upgrades().size(), 2u);
  EXPECT_EQ(controller.Upgrades()[0].id, WORKER_2);
  EXPECT_EQ(controller.Upgrades()[1].id, GRILL_3);
}

// With 99001 sold, 99002 is the last upgrade of island 1. The stall keeps its offer until the
// sequence is done: 0.05 s after the close is still inside the closing wait of a tenth of a
// second, 0.15 s is past it. The final count shows that no mutex sequence is left behind.
TEST_F(UpgradeMerchantTest, AfterTheLastSaleTheSignShowsOnlyOnceTheResultSequenceHasEnded) {
  Upgrades().MarkUpgradeSoldOut(SPEED_1);
  Require(BAG_1, {{FRUIT, 1}});
  Merchant();
  Controller(1);
  ASSERT_EQ(stall.merchant->RequirementId().Value(), BAG_1);
  stall.merchant->OnPurchaseComplete();
  EXPECT_TRUE(Upgrades().IsSoldOut(BAG_1));  // remembered at once: a save now keeps it
  EXPECT_TRUE(JoystickLock::IsLocked());     // the result pop-up is open
  EXPECT_FALSE(stall.consumer->IsSoldOut());
  Run(1);
  EXPECT_FALSE(stall.consumer->IsSoldOut());  // the pop-up waits for the player
  ClosePopUp();
  EXPECT_FALSE(JoystickLock::IsLocked());
  Run(0.05f);
  EXPECT_FALSE(stall.consumer->IsSoldOut());
  Run(0.1f);
  EXPECT_TRUE(stall.consumer->IsSoldOut());
  EXPECT_TRUE(stall.soldOut->ActiveSelf());
  EXPECT_EQ(MutexSequenceManager::Count(), 0u);
}

// One second is enough to pay the fruit and let it land, so the sale is recorded while the pop-up
// is still open. The merchant keeps the old id until the sequence ends.
TEST_F(UpgradeMerchantTest, TheNextOfferComesWhenTheResultSequenceEnds) {
  Require(SPEED_1, {{FRUIT, 1}});
  Require(BAG_1, {{FISH, 2}});
  Merchant();
  Controller(1);
  TestPlayer& player = Player({FRUIT, FISH, FISH});
  StandIn(*stall.zone, player);
  Run(1);
  EXPECT_TRUE(Upgrades().IsSoldOut(SPEED_1));
  EXPECT_EQ(stall.merchant->RequirementId().Value(), SPEED_1);
  ClosePopUp();
  Run(0.2f);
  EXPECT_EQ(stall.merchant->RequirementId().Value(), BAG_1);
  EXPECT_EQ(*stall.handler->GetRequirements(), (std::vector<ItemWithAmount>{{FISH, 2}}));
}

class ResultSequenceTest : public MerchantTest {
 protected:
  int done = 0;
  // Subscribes before playing so that an early end is counted too. Each call adds a subscription,
  // so after a second Play() in one test an end would count twice.
  void Play(UpgradeData upgrade) {
    sequence.OnUpgradeCompleteSequenceDone.Subscribe(sequence, [this] { done++; });
    sequence.Play(upgrade);
  }
};

// SetUp injected no workplaces, so there is no dragon to show and only the closing wait remains,
// checked at 0.05 s and 0.12 s after the close. The last second shows that the end is not reported
// again.
TEST_F(ResultSequenceTest, AWorkerUpgradeWithoutHatchedDragonsEndsATenthOfASecondAfterThePopUpCloses) {
  Play({WORKER_2, UpgradeType::Worker, DragonWorkPlaceType::DragonFruitFarm});
  Run(2);
  EXPECT_EQ(done, 0);
  ClosePopUp();
  Run(0.05f);
  EXPECT_EQ(done, 0);
  Run(0.07f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(guide.GuideCamera()->Enabled(), false);  // the camera never moved
  Run(1);
  EXPECT_EQ(done, 1);
}

TEST_F(ResultSequenceTest, AMissingPopUpFallsBackToTheFirstUpgradesOne) {
  Play({GRILL_3, UpgradeType::Worker, DragonWorkPlaceType::Grill});  // its pop-up is not among the templates
  ASSERT_NE(sequence.OpenPopUpContext(), nullptr);
  EXPECT_TRUE(sequence.OpenPopUpContext()->IsOpen().Value());
  ClosePopUp();
  Run(0.2f);
  EXPECT_EQ(done, 1);
}

TEST_F(ResultSequenceTest, APlayerUpgradeHoldsTheStickFromThePopUpUntilThePowerUpHasEnded) {
  auto& powerUp = world.Create("Player").Add<PlayerPowerUpAnimationPlayer>();
  powerUp.time = 1;
  sequence.Inject(guide, {}, &powerUp, nullptr, nullptr);
  int powerUpsDone = 0;
  powerUp.OnPowerUpAnimationDone.Subscribe(powerUp, [&] { powerUpsDone++; });
  Play({SPEED_1, UpgradeType::Speed, DragonWorkPlaceType::None});
  EXPECT_TRUE(JoystickLock::IsLocked());
  Run(0.5f);
  ClosePopUp();
  bool heldThroughout = true;
  // The lock is sampled before each frame, starting straight after the close, so a single free
  // frame at the handover from pop-up to power-up is caught.
  while (powerUpsDone == 0 && done == 0) {
    heldThroughout &= JoystickLock::IsLocked();
    Frame();
  }
  EXPECT_TRUE(heldThroughout);  // not a frame free between the pop-up and the end of the power-up
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(JoystickLock::IsLocked());
}

// The third slot is at (4, 0, 5) and its dragon stands at an offset of (0, 1, 2), hence the effect
// at (4, 1, 7). The camera follows the first dragon as soon as the pop-up closes, the three
// level-ups come between 1.4 and 1.6 s later, and the end within the second after that.
TEST_F(ResultSequenceTest, AWorkerUpgradeShowsTheFirstDragonAndCelebratesEveryOneThenFreesTheCamera) {
  std::vector<DragonSlot*> slots;
  std::vector<engine::Object*> dragons;
  DragonWorkPlace& place = MakeOpenFarm(world, slots, [&](engine::Object& slot, int) {
    // Sleeping workers, away from their slots as at work.
    engine::Object& dragon = world.Create("Dragon", &slot);
    dragon.SetActive(false);
    dragon.Add<WorkerDragon>();
    dragon.SetPosition(slot.Position() + glm::vec3(0, 1, 2));
    dragons.push_back(&dragon);
  });
  for (DragonSlot* slot : slots) slot->SetHasDragon(true);
  sequence.Inject(guide, {&place}, nullptr, nullptr, nullptr);

  std::vector<glm::vec3> levelUps;
  EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(sequence, [&](const Events::PlayFX& fx) {
    if (fx.effectId == UpgradeCompleteSequencePlayer::LEVEL_UP_FX) levelUps.push_back(fx.position);
  });
  bool cameraFreeAtTheEnd = false;
  // Read inside the event, because after the run a camera released too late would look free as
  // well.
  sequence.OnUpgradeCompleteSequenceDone.Subscribe(sequence, [&] { cameraFreeAtTheEnd = !guide.GuideCamera()->Enabled(); });
  Play({WORKER_2, UpgradeType::Worker, DragonWorkPlaceType::DragonFruitFarm});
  ClosePopUp();
  EXPECT_TRUE(guide.GuideCamera()->Enabled());
  EXPECT_EQ(guide.GuideCamera()->follow.Get(), dragons[0]);
  Run(1.4f);
  EXPECT_TRUE(levelUps.empty());
  Run(0.2f);
  ASSERT_EQ(levelUps.size(), 3u);
  EXPECT_EQ(levelUps[2], glm::vec3(4, 1, 7));  // at the dragon, not its slot
  EXPECT_EQ(done, 0);
  Run(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(cameraFreeAtTheEnd);  // the next sequence finds the guide ended
}

// Slots 1 and 2 both hold transporters, yet only the first is celebrated. Camera and effect go by
// its model at (2, 3, 5), not by the dragon object the model hangs from.
TEST_F(ResultSequenceTest, ATransporterUpgradeFollowsTheFirstTransporterAndCelebratesItAlone) {
  std::vector<DragonSlot*> slots;
  engine::Object* body = nullptr;
  DragonWorkPlace& place = MakeOpenFarm(world, slots, [&](engine::Object& slot, int i) {
    // Sleeping dragons: a worker in the first slot, transporters in the others.
    engine::Object& dragon = world.Create("Dragon", &slot);
    dragon.SetActive(false);
    dragon.Add<WorkerDragon>();
    if (i == 0) return;
    auto& transporter = dragon.Add<TransporterDragon>();
    engine::Object& model = world.Create("Model", &dragon);
    model.SetPosition({float(i) * 2, 3, 5});
    transporter.rendererTransform = model;
    if (!body) body = &model;
  });
  for (DragonSlot* slot : slots) slot->SetHasDragon(true);
  sequence.Inject(guide, {&place}, nullptr, nullptr, nullptr);

  std::vector<Events::PlayFX> levelUps;
  EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(sequence, [&](const Events::PlayFX& fx) {
    if (fx.effectId == UpgradeCompleteSequencePlayer::LEVEL_UP_FX) levelUps.push_back(fx);
  });
  bool cameraFreeAtTheEnd = false;
  sequence.OnUpgradeCompleteSequenceDone.Subscribe(sequence, [&] { cameraFreeAtTheEnd = !guide.GuideCamera()->Enabled(); });
  Play({99010, UpgradeType::Transporter, DragonWorkPlaceType::DragonFruitFarm});
  ClosePopUp();
  EXPECT_EQ(sequence.GetTransporterDragon(DragonWorkPlaceType::DragonFruitFarm), slots[1]);
  EXPECT_EQ(guide.GuideCamera()->follow.Get(), body);
  Run(1.4f);
  EXPECT_TRUE(levelUps.empty());
  Run(0.2f);
  ASSERT_EQ(levelUps.size(), 1u);
  EXPECT_EQ(levelUps[0].parent.Get(), body);  // it flies with the transporter
  EXPECT_EQ(levelUps[0].position, glm::vec3(2, 3, 5));
  Run(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(cameraFreeAtTheEnd);
}

// A video that is always there and always watched to the end.
class WatchedVideos : public IRewardedAdAdapter {
 public:
  // Never fires, as nothing is pushed into ready_; callers learn from IsReady() that a video is
  // there.
  engine::Observable<engine::Unit> OnReady() const override { return ready_; }
  bool IsReady(std::string_view) override { return true; }
  // Reports success before returning and ignores the failure callback, so the reward follows
  // within the press that asked for the video.
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()>) override {
    shown++;
    success();
  }
  int shown = 0;

 private:
  engine::Subject<engine::Unit> ready_;
};

// With no ticket each press asks for a video, the video succeeds at once and the saved level rises
// by one. The level is compared with its value before the presses, so the test does not rest on
// where it starts.
TEST_F(ResultSequenceTest, TwoVideosWatchedInTheBagPopUpRaiseTheBagsVideoLevelTwice) {
  DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
  DatabaseCenter::Register(std::make_unique<RVTicketDatabase>());  // no tickets: every press asks for a video
  auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
  engine.Service<engine::Resources>().AddTemplate(
      std::string(UpgradeCompleteSequencePlayer::POP_UP_FOLDER) + "UpgradeResult_Bag", [](engine::Object* parent) -> engine::Object& {
        engine::Object& o = engine::Engine::Current().scenes.Active()->Create("Bag Result", parent);
        o.Add<UpgradeResultHolder>();
        engine::Object& button = engine::Engine::Current().scenes.Active()->Create("Video", &o);
        o.Add<InventoryUpgradePopup>().inventoryRVUpgrade = button.Add<InventoryRVUpgrade>();
        return o;
      });
  WatchedVideos videos;
  sequence.Inject(guide, {}, nullptr, &videos, nullptr);
  int before = status->GetInventoryRVLevel();
  Play({99050, UpgradeType::Inventory, DragonWorkPlaceType::None});
  UpgradeResultContext* context = sequence.OpenPopUpContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->Capacity.Value(), "+5");
  EXPECT_TRUE(context->VideoOffered.Value());
  context->watchVideo.OnNext();
  context->watchVideo.OnNext();
  EXPECT_EQ(videos.shown, 2);
  EXPECT_EQ(status->GetInventoryRVLevel() - before, 2);  // two places each, on the player's bag
  ClosePopUp();
  Run(0.2f);
  EXPECT_EQ(done, 1);  // no character here to celebrate: the show is skipped
}

class RevealTest : public MerchantTest {
 protected:
  // Call Merchant() first, as the stall's merchant is handed over here, and subscribe beforehand
  // to see what Initialize() sets off.
  void Reveal(int worldId) {
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    World w{worldId, worldId};
    reveal.Inject(w, alpha, stall.merchant, guide);
    reveal.Initialize();
  }
  AlphaDragonController* alpha = nullptr;
  UpgradeMerchantRevealSequencePlayer reveal;
};

// The evolution event with 2 leaves the reveal waiting; only the one with 1 starts it. The camera
// is still off after four frames and on after six, and the merchant stays hidden until it has been
// on him for about a second.
TEST_F(RevealTest, OnTheFirstIslandTheMerchantAppearsUnderTheGuideCameraAfterTheFirstEvolution) {
  Merchant();
  int appeared = 0, effects = 0;
  reveal.OnUpgradeMerchantAppear.Subscribe(reveal, [&] { appeared++; });
  EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(reveal, [&](const Events::PlayFX&) { effects++; });
  Reveal(1);
  EXPECT_FALSE(stall.merchant->GetObject().ActiveSelf());
  alpha->OnEvolvingSequenceDone.OnNext(2);  // not the first evolution
  Run(1);
  EXPECT_TRUE(reveal.Waiting());
  alpha->OnEvolvingSequenceDone.OnNext(1);
  for (int i = 0; i < 4; i++) Frame();
  EXPECT_FALSE(guide.GuideCamera()->Enabled());
  Frame();
  Frame();
  EXPECT_TRUE(guide.GuideCamera()->Enabled());  // five frames later the camera goes to him
  EXPECT_EQ(appeared, 0);
  Run(1.05f);
  EXPECT_TRUE(stall.merchant->GetObject().ActiveSelf());
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(effects, 1);
}

TEST_F(RevealTest, OnALaterIslandTheMerchantStandsFromTheStart) {
  Merchant();
  Reveal(2);
  EXPECT_TRUE(stall.merchant->GetObject().ActiveSelf());
  EXPECT_FALSE(reveal.Waiting());
}

}  // namespace
}  // namespace tollmere
