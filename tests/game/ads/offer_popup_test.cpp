/*
 * Plays the part of features that offer a rewarded video and checks the pop-up manager's answers.
 * A request sets placement, text and picture, then opens a window; the test presses its buttons by
 * sending GetReward or NoThanks on the context, and the answer comes back as a bool on the
 * observable that the opening call returned. One context serves whichever window is open, and
 * further requests wait in a queue. The owner passed with a request bounds its life: when it ends,
 * the request ends too.
 */
#include "ads_fixture.h"
#include "game/ads/rv_popup_manager.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

// Windows as plain objects named after their template.
struct Windows : IRVPopUpWindows {
  // Counts windows made, so a test can tell a reused window from a new one.
  int made = 0;
  engine::Object* MakeWindow(std::string_view name, engine::Object& parent, RVPopUpContext&) override {
    made++;
    return &parent.GetScene().Create(std::string(name), &parent);
  }
};

class OfferPopUpTest : public AdsTest {
 protected:
  OfferPopUpTest() {
    popUp.SetWindows(&windows);
    popUp.Inject(adapter);
  }
  // A feature asking, as the supply offer does: placement, text, picture, then the window.
  engine::Observable<bool> Ask(engine::Lifetime& owner, std::string text, bool free = false,
                               std::string window = "free_supply") {
    // These setters prepare the next request and have to come before the opening call. With a
    // window already open they leave its contents alone and go with the request that waits.
    popUp.SetPlacement(3001, "rv_supply", ZQXRVPositionName::RV_GetFixedSupply);
    popUp.SetDescription(std::move(text));
    popUp.SetDefaultImage();
    return popUp.OpenRVPopUp(std::move(window), free, false, owner);
  }
  RVPopUpContext& context() { return popUp.Context(); }

  Windows windows;
  engine::Object& manager = scene.Create("RVPopUpManager");
  RVPopUpManager& popUp = manager.Add<RVPopUpManager>();
  // Declared last and so destroyed first, which ends the subscriptions made under it before the
  // pop-up manager and the windows go.
  engine::Lifetime world;
};

using Answered = std::vector<bool>;

TEST_F(OfferPopUpTest, WatchingLocksTheWindowUntilTheVideoRewards) {
  Answered heard;
  Ask(world, "3 fruit").Subscribe(world, [&](bool v) { heard.push_back(v); });
  EXPECT_TRUE(context().IsOpen.Value());
  EXPECT_TRUE(context().IsRVReady.Value());
  EXPECT_EQ(context().Description.Value(), "3 fruit");
  EXPECT_EQ(context().PopupImage.Value(), "Common_Img_popup_01");
  // The click is logged and the lock set at once, before any frame runs; the lock is what makes
  // NoThanks do nothing until the video ends.
  context().GetReward.OnNext();
  EXPECT_TRUE(context().Lock.Value());
  context().NoThanks.OnNext();  // ignored while the video plays
  EXPECT_TRUE(heard.empty());
  WatchToTheEnd();
  EXPECT_EQ(heard, Answered{true});
  EXPECT_FALSE(context().IsOpen.Value());
  EXPECT_EQ(Events(), (std::vector<std::string>{"RV_ButtonShow AD=RV_GetFixedSupply", "RV_ButtonClick AD=RV_GetFixedSupply"}));
}

TEST_F(OfferPopUpTest, AFailedOrMissingVideoUnlocksAndTheWindowStaysOpen) {
  // The two passes fail differently: the first video starts and is closed early, the second is
  // never there to start. Neither counts as an answer, so the asker hears nothing until NoThanks
  // gives false.
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "closed early" : "not ready");
    sdk.standIn.rewardedReady = ready;
    Answered heard;
    // Declared after heard and so destroyed before it at the end of each pass, which keeps a
    // handler from outliving the list it writes to.
    engine::Lifetime asker;
    Ask(asker, "fruit").Subscribe(asker, [&](bool v) { heard.push_back(v); });
    EXPECT_EQ(context().IsRVReady.Value(), ready);
    context().GetReward.OnNext();
    if (ready) CloseCard();
    Frame();
    EXPECT_FALSE(context().Lock.Value());
    EXPECT_TRUE(context().IsOpen.Value());
    EXPECT_TRUE(heard.empty());
    context().NoThanks.OnNext();
    EXPECT_EQ(heard, Answered{false});
  }
}

TEST_F(OfferPopUpTest, AFreeOfferAnswersAtOnceLogsNothingAndTellsItsPlacement) {
  std::vector<int> free;
  EventBroadcaster::GetSubject<Events::FreeRV>().Subscribe(world, [&](const Events::FreeRV& e) { free.push_back(e.placementId); });
  Answered heard;
  Ask(world, "free fruit", true).Subscribe(world, [&](bool v) { heard.push_back(v); });
  EXPECT_TRUE(context().IsFree.Value());
  // No frame is stepped after this: the answer and the FreeRV event with placement 3001 arrive
  // within the call, and neither the video nor the analytics is touched.
  context().GetReward.OnNext();
  EXPECT_EQ(heard, Answered{true});
  EXPECT_EQ(free, std::vector<int>{3001});
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(sdk.Playing());
}

TEST_F(OfferPopUpTest, ARequestWhileAWindowIsOpenWaitsWithItsOwnTextPlacementAndAnswer) {
  Answered first, second;
  Ask(world, "3 fruit").Subscribe(world, [&](bool v) { first.push_back(v); });
  popUp.SetPlacement(3003, "rv_golden_axe", ZQXRVPositionName::RV_GetGoldenAxe);
  popUp.SetDescription("golden axe");
  popUp.SetImage("axe");
  popUp.OpenRVPopUp("golden_axe", false, false, world).Subscribe(world, [&](bool v) { second.push_back(v); });
  EXPECT_EQ(popUp.Waiting(), 1u);
  EXPECT_EQ(context().Description.Value(), "3 fruit") << "the open window keeps its own text";

  // Refusing the first window opens the waiting one in the same call, with the text and picture
  // that were set when it was asked for.
  context().NoThanks.OnNext();
  EXPECT_EQ(first, Answered{false});
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(context().IsOpen.Value());
  EXPECT_EQ(context().Description.Value(), "golden axe");
  EXPECT_EQ(context().PopupImage.Value(), "axe");
  EXPECT_EQ(popUp.SelectedPopUp()->Name(), "golden_axe");
  context().GetReward.OnNext();
  WatchToTheEnd();
  EXPECT_EQ(second, Answered{true});
  EXPECT_EQ(first, Answered{false}) << "each hears its own answer once";
  // The click is logged under the second request's placement name, not that of the window opened
  // first.
  EXPECT_EQ(Events().back(), "RV_ButtonClick AD=RV_GetGoldenAxe");
}

TEST_F(OfferPopUpTest, AWorldThatEndsRefusesItsOpenWindowAndDropsItsWaitingOnes) {
  // Held by pointer so that the test can end this owner midway while system lives on.
  auto island = std::make_unique<engine::Lifetime>();
  engine::Lifetime system;
  Answered fromSystem;
  Ask(*island, "island offer");
  context().GetReward.OnNext();  // its video is playing when the island goes
  Ask(*island, "island offer, later");
  Ask(system, "system offer").Subscribe(system, [&](bool v) { fromSystem.push_back(v); });
  // Three requests stand at this point: the island's open one with its video playing, the island's
  // waiting one and the system's waiting one. Ending the island closes the first and drops the
  // second, so the system's opens at once, unlocked, and nothing waits.
  island.reset();
  EXPECT_TRUE(context().IsOpen.Value());
  EXPECT_EQ(context().Description.Value(), "system offer");
  EXPECT_FALSE(context().Lock.Value());
  EXPECT_EQ(popUp.Waiting(), 0u);
  // The system's window is open when the old video finishes, so this would catch a reward handed
  // to whichever window happens to be up.
  WatchToTheEnd();  // the island's video ends; its answer is nobody's
  EXPECT_TRUE(fromSystem.empty());
  EXPECT_TRUE(context().IsOpen.Value());
}

TEST_F(OfferPopUpTest, TheSameWindowIsReusedAndAnotherReplacesIt) {
  for (const char* name : {"free_supply", "free_supply", "golden_axe", "free_supply"}) {
    Ask(world, "offer", false, name);
    EXPECT_EQ(popUp.SelectedPopUp()->Name(), name);
    EXPECT_TRUE(popUp.SelectedPopUp()->ActiveSelf());
    context().NoThanks.OnNext();
  }
  // Four openings under two names make two windows. The one not in use is switched off and kept,
  // so the last free_supply brings back the first.
  EXPECT_EQ(windows.made, 2);
  EXPECT_FALSE(manager.Find("golden_axe")->ActiveSelf());
}

TEST_F(OfferPopUpTest, TheCountdownWatchesByItselfUnlessRefused) {
  Answered heard;
  popUp.SetPlacement(3004, "rv_infinite_bag", ZQXRVPositionName::RV_GetGoldenBag);
  // The third argument, which Ask leaves false, turns the countdown on.
  popUp.OpenRVPopUp("infinite_inventory", false, true, world).Subscribe(world, [&](bool v) { heard.push_back(v); });
  EXPECT_TRUE(context().AutoRVTimer.Value().running);
  // The extra 0.1 seconds carry the run about six frames past the countdown, well short of the
  // video's 2 seconds, so the video must be found playing although GetReward was never sent.
  Run(RVPopUpManager::AUTO_RV_SECONDS + 0.1f);
  EXPECT_TRUE(sdk.Playing());
  WatchToTheEnd();
  EXPECT_EQ(heard, Answered{true});
}

}  // namespace
}  // namespace tollmere
