// The free-supply spot: the drop of a bundle into the spot's stock, its turn among the guides, the offer made once
// per visit (free the very first time), and the bundles that grow with every one taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "game/ads/rv_popup_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/beacon.h"
#include "game/goods/goods_fixture.h"
#include "game/goods/world_head_start_stock.h"
#include "game/invasions/invasion_controller.h"
#include "game/invasions/invasion_reactions.h"
#include "game/requirements/requirements_ui.h"
#include "game/supplies/free_supply_manager.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_sequence_handler.h"
#include "game/supplies/free_supply_system_binder.h"

namespace tollmere {
namespace {

// Builds a spot by hand, with its stock, beacon, icons, drop handler and offer window, so that
// each test can drive one part and watch the others. The objects hang under the spot as children,
// and the references between them are set before the first frame runs.
class FreeSupplyTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    AddGood("CollectablePrefabs/Default/Pig", Goods::PIG);
    CollectableManager::LoadPrefabs("");
    // The free first bundle is remembered in the prefs. A key left by a test that took it would
    // start the next spot out asking for a video.
    Prefs::DeleteKey(FreeSupplyRVFirer::TRIAL_KEY);

    engine::Object& cameras = world.Create("Cameras");
    auto& manager = cameras.Add<CameraManager>();
    manager.guideCamera = world.Create("Guide", &cameras).Add<engine::VirtualCamera>();
    guide.SetUp(manager);

    engine::Object& spotObject = world.Create("Free Supply");
    engine::Object& stockObject = world.Create("Stock", &spotObject);
    auto& layout = stockObject.Add<WorkPlaceStockLayout>();
    layout.layoutParent = world.Create("Goods", &stockObject);
    stock = &stockObject.Add<AlignedStock>(&layout);
    // The bundle test piles 66 fruit and 4 pigs into this one stock, so it must not stop taking
    // goods at a limit.
    stock->SetIsInfinite(true);
    engine::Object& zone = world.Create("Offer Zone", &spotObject);
    beacon = &zone.Add<Beacon>();
    spot = &spotObject.Add<FreeSupplyRVFirer>();
    spot->beacon = *beacon;
    spot->freeIcon = world.Create("Free", &spotObject);
    spot->adIcon = world.Create("Video", &spotObject);
    handler = &spotObject.Add<FreeSupplySequenceHandler>();
    handler->dragonObject = world.Create("Dragon", &spotObject);
    handler->dropPoint = world.Create("Drop", &spotObject);
    handler->freeSupplyStock = *stock;
    handler->Inject(&guide, nullptr, spotIsland);

    popUps = &world.Create("Offers").Add<RVPopUpManager>();
    spot->Inject(popUps);
    Frame();  // wakes and starts the spot
    fruit = DatabaseCenter::Get<CollectableDatabase>()->GetCollectableData(FRUIT);
    pig = DatabaseCenter::Get<CollectableDatabase>()->GetCollectableData(Goods::PIG);
  }

  // A visit: the player walks in and stops.
  void Visit(TestPlayer& player) {
    // Entering comes first, so that the stop happens with the player inside the ring. A test that
    // wants a second stop in the same visit fires stopMoving itself.
    spot->OnEnterBeacon(player);
    player.stopMoving.OnNext();
  }

  // The handler and the tests share this one guide, which lets a test start a guide of its own and
  // make a drop wait for it.
  GuideCameraController guide;
  World spotIsland{.id = 3, .sceneId = 3};
  // These pointers own nothing. The components live on objects of the test world, and SetUp points
  // at new ones for each test.
  AlignedStock* stock = nullptr;
  Beacon* beacon = nullptr;
  FreeSupplyRVFirer* spot = nullptr;
  FreeSupplySequenceHandler* handler = nullptr;
  RVPopUpManager* popUps = nullptr;
  const CollectableData* fruit = nullptr;
  const CollectableData* pig = nullptr;
};

// Walks through one drop on the handler's own time constants: the camera travels, the dragon
// flies, the goods land one by one, the stick is freed, and after a pause the sequence reports
// itself done.
TEST_F(FreeSupplyTest, ADropShowsTheDragonThenStocksOneGoodAFrameInTheBundlesOrder) {
  int done = 0;
  handler->OnSequenceDone().Subscribe(world, [&] { done++; });
  handler->Play({{fruit, 3}, {pig, 2}});
  EXPECT_TRUE(JoystickLock::IsLocked()) << "the stick is locked from the first step";
  EXPECT_EQ(guide.GuideCamera()->follow.Get(), &stock->GetObject()) << "the guide camera turns to the stock";

  Run(FreeSupplySequenceHandler::GUIDE_ARRIVAL_TIME + .05f);
  EXPECT_TRUE(handler->dragonObject->ActiveSelf()) << "the dragon flies over once the camera is there";
  // Together with the run above this stops .05 s short of the dragon's end, the last moment at
  // which the stock must still be empty.
  Run(FreeSupplySequenceHandler::DRAGON_TIME - .1f);
  EXPECT_EQ(stock->StockedCount(), 0);

  // The wait below ends on the frame the first good lands, so the samples start at 1 whichever
  // frame that is. The sixth sample repeats 5 and shows that nothing lands beyond the 3 + 2 goods.
  std::vector<int> perFrame;
  while (stock->StockedCount() == 0) Frame();
  EXPECT_FALSE(handler->dragonObject->ActiveSelf());
  for (int i = 0; i < 6; i++) {
    perFrame.push_back(stock->StockedCount());
    Frame();
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 2, 3, 4, 5, 5})) << "one good a frame";
  // Three of one kind and two of the other tell the bundle's order apart from an alternating or
  // reversed one.
  EXPECT_EQ(Ids(*stock), (std::vector<int>{FRUIT, FRUIT, FRUIT, Goods::PIG, Goods::PIG}));
  EXPECT_FALSE(JoystickLock::IsLocked()) << "the frame after the last good the guide ends";
  EXPECT_EQ(done, 0);
  // The stick is already free here; the done event comes later, once the linger time has passed
  // too.
  Run(FreeSupplySequenceHandler::GUIDE_LINGER_TIME + .05f);
  EXPECT_EQ(done, 1);
}

// A drop pushed while a guide shows another place waits for it instead of ending it or taking its camera.
TEST_F(FreeSupplyTest, ADropWaitsForAGuideThatIsPlayingAndLeavesItsEndToIt) {
  engine::Object& elsewhere = world.Create("Elsewhere");
  int arrived = 0, guidesEnded = 0;
  // The guide's end event is shared by whoever uses the guide, so this counter hears both the
  // test's guide and the drop's. That is why it stands at 1 after the first and at 2 at the end.
  guide.OnGuideEnd.Subscribe(world, [&] { guidesEnded++; });
  guide.PlayCameraGuidingSequence(1, elsewhere, [&] { arrived++; });
  Run(.5f);
  handler->Play({{fruit, 2}});
  // 1.9 s have passed since the first guide began. It ends within the next .2 s, and in the same
  // stretch the waiting drop must take the camera over.
  Run(1.4f);  // the other guide is in its last second
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(guidesEnded, 0) << "the waiting drop ends nothing";
  EXPECT_EQ(guide.GuideCamera()->follow.Get(), &elsewhere);
  EXPECT_FALSE(handler->dragonObject->ActiveSelf());
  Run(.2f);
  EXPECT_EQ(guidesEnded, 1);
  EXPECT_EQ(guide.GuideCamera()->follow.Get(), &stock->GetObject()) << "then the drop has its turn";
  // Long enough for the whole drop: the camera's way, the dragon, two goods on two frames and the
  // guide's end.
  Run(4);
  EXPECT_EQ(stock->StockedCount(), 2);
  EXPECT_EQ(guidesEnded, 2);
  EXPECT_FALSE(JoystickLock::IsLocked());
}

// Three visits on one spot: the first takes the free bundle, the second refuses a video offer, the
// third only checks that the offer comes back. The steps build on each other, since taking the
// free bundle is what ends the trial.
TEST_F(FreeSupplyTest, TheFirstBundleIsFreeThenEveryOfferAsksForAVideoOncePerVisit) {
  TestPlayer& player = MakePlayer(10);
  int rewards = 0;
  spot->OnRewardFired().Subscribe(world, [&] { rewards++; });
  spot->SetSupplies({{fruit, 10}});
  EXPECT_TRUE(spot->freeIcon->ActiveSelf());
  EXPECT_FALSE(spot->adIcon->ActiveSelf());

  Visit(player);
  EXPECT_TRUE(popUps->Context().IsOpen.Value());
  EXPECT_TRUE(popUps->Context().IsFree.Value());
  EXPECT_FALSE(spot->BubbleContext().IsOpen.Value()) << "the bubble closes while the window is open";
  popUps->FireRewardFree();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(spot->IsTrial());
  EXPECT_TRUE(spot->adIcon->ActiveSelf()) << "from now on the spot asks for a video";
  EXPECT_FALSE(spot->freeIcon->ActiveSelf());

  // The player has not left the ring, so this stop belongs to the visit that already had its
  // offer. Leaving it, below, is what makes the next stop count again.
  player.stopMoving.OnNext();
  EXPECT_FALSE(popUps->Context().IsOpen.Value()) << "one offer per visit";
  spot->OnExitBeacon(&player);

  Visit(player);
  EXPECT_FALSE(popUps->Context().IsFree.Value());
  popUps->Refuse();
  EXPECT_EQ(rewards, 1) << "a refusal gives nothing";
  EXPECT_TRUE(spot->BubbleContext().IsOpen.Value()) << "and brings the bubble back";
  spot->OnExitBeacon(&player);
  Visit(player);
  EXPECT_TRUE(popUps->Context().IsOpen.Value()) << "walking out and back in offers it again";
}

// While invaders are about the ring is shut and the bubble hidden, even when a drop ends meanwhile.
TEST_F(FreeSupplyTest, ABlockedSpotKeepsItsRingShutAndItsBubbleHiddenUntilFreed) {
  engine::Object& panel = world.Create("Bubble", &spot->GetObject());
  auto& bubble = panel.Add<RequirementsUI>();
  // The bundle holds a single good, so one spare row is all the bubble needs.
  bubble.unusedRequirementRows.emplace_back(world.Create("Row", &panel).Add<CollectableRow>());
  spot->bubble = bubble;
  spot->SetSupplies({{fruit, 10}});
  ASSERT_TRUE(panel.ActiveSelf());
  ASSERT_TRUE(beacon->GetObject().ActiveSelf());

  spot->SetBlocked(true);
  EXPECT_FALSE(beacon->GetObject().ActiveSelf());
  EXPECT_FALSE(panel.ActiveSelf());
  spot->ShowBubble();  // a drop ending during the invasion
  EXPECT_FALSE(panel.ActiveSelf());

  // Freeing the spot is enough to bring back both the ring and the bubble; no further call to
  // ShowBubble is needed.
  spot->SetBlocked(false);
  EXPECT_TRUE(beacon->GetObject().ActiveSelf());
  EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(FreeSupplyTest, AnInvasionClosesTheSpotAndItsEndOpensItAgain) {
  auto& alpha = world.Create("Alpha").Add<AlphaDragonController>();
  InvasionEventController invasion;
  InvasionReactions reactions;
  // The reactions are not handed the spot, yet the invasion must reach it. They are injected
  // before the start is fired, so that they are there to hear it.
  reactions.Inject(invasion, alpha, nullptr);
  invasion.OnInvasionStart.OnNext();
  EXPECT_TRUE(spot->Blocked());
  EXPECT_FALSE(beacon->GetObject().ActiveSelf());
  invasion.OnInvasionEnd.OnNext();
  EXPECT_FALSE(spot->Blocked());
  EXPECT_TRUE(beacon->GetObject().ActiveSelf());
}

TEST_F(FreeSupplyTest, TheWindowListsEachGoodOfTheBundleOnALineOfItsOwn) {
  const CollectableData named{.id = 7, .spriteTextId = "fish"};
  // The good is named by its spriteTextId, not its id, and the last line ends in a line break like
  // the others.
  EXPECT_EQ(DescribeSupplies({{&named, 30}}), "<sprite name=\"fish\"> x 30\n");
  const CollectableData other{.id = 8, .spriteTextId = "pig"};
  EXPECT_EQ(DescribeSupplies({{&named, 3}, {&other, 12}}),
            "<sprite name=\"fish\"> x 3\n<sprite name=\"pig\"> x 12\n");
}

TEST_F(FreeSupplyTest, EachBundleTakenAtTheSpotMakesTheNextOneLargerAndPushedOnesCountNothing) {
  // Both tables have one row, for world 1, which is the island made below. The other goods'
  // columns are 0, so the first entry of the bundle is the fruit whose amount the test follows.
  DatabaseCenter::Register(std::make_unique<FreeSupplyDatabase>(
      "world,collectable_id,amount\n1,0,10\n", "world,fruit_count,pig_count,fish_count,bbq_count,frozen_fish_count,show_add_ratio\n1,10,0,0,0,0,1.2\n"));
  FreeSupplyManager manager;
  World island{1, 1};
  manager.Inject(island, spot, handler);
  manager.Initialize();

  std::vector<int> offered;
  for (int taken = 0; taken < 5; taken++) {
    // Read before the bundle is taken, because taking it puts the next, larger one on offer: the
    // first reading is 10 and the second 11.
    offered.push_back(spot->CachedSupplies().at(0).second);
    manager.GetFreeSupply();
  }
  EXPECT_EQ(offered, (std::vector<int>{10, 11, 13, 15, 17}));

  int onOffer = spot->CachedSupplies().at(0).second;
  FreeSupplySystemBinder().CallFreeSupplyEvent({{pig, 4}});
  EXPECT_EQ(spot->CachedSupplies().at(0).second, onOffer) << "a pushed bundle is the offers' to count";
  // No frame has run since the first bundle was taken, so all five taken drops and the pushed one
  // are still with the handler.
  EXPECT_EQ(handler->Dropping(), 6);
  // The drops take turns on one guide, so the time allowed is 4.5 s for each of the six.
  Run(6 * 4.5f);
  EXPECT_EQ(stock->Count(FRUIT), 10 + 11 + 13 + 15 + 17) << "each drop keeps the bundle it was given";
  EXPECT_EQ(stock->Count(Goods::PIG), 4);
  manager.Dispose();
  FreeSupplySystemBinder().CallFreeSupplyEvent({{pig, 4}});
  // The six earlier drops are finished by now, so a count above 0 could come only from the bundle
  // pushed after Dispose.
  EXPECT_EQ(handler->Dropping(), 0) << "a left island hears no more bundles";
}

}  // namespace
}  // namespace tollmere
