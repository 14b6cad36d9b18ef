#include "ads_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/rv_button_handler.h"
#include "game/ads/rv_buttons.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

// An offer with its handler and what it has heard.
struct Offer : engine::Lifetime {
  // The listeners capture this, so an Offer must stay at the address where it was built.
  Offer(IRewardedAdAdapter& adapter, engine::Object* look = nullptr, engine::Object* ticketLook = nullptr)
      : handler(adapter, 3005, "rv_speed_up", ZQXRVPositionName::RV_GetFly, Group(look), Group(ticketLook)) {
    handler.AddRVEvent([this] { heard.push_back("rewarded"); });
    handler.AddFailEvent([this] { heard.push_back("failed"); });
    handler.AddNotReadyEvent([this] { heard.push_back("not ready"); });
  }
  // A null object becomes no group at all rather than a group that holds a null reference.
  static std::optional<GameObjectGroup> Group(engine::Object* o) {
    if (!o) return std::nullopt;
    return GameObjectGroup{{engine::Ref<engine::Object>(o)}};
  }
  RVButtonHandler handler;
  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

class RewardedPathTest : public AdsTest {};

TEST_F(RewardedPathTest, AHeldTicketPaysAtOnceAndTheLookTurnsBackToVideo) {
  auto& videoLook = scene.Create("Video");
  auto& ticketLook = scene.Create("Ticket");
  SetTickets(1);
  // No frame runs between building the offer and the checks, so the handler has to choose the look
  // for the held ticket in its constructor.
  Offer offer(adapter, &videoLook, &ticketLook);
  EXPECT_FALSE(videoLook.ActiveSelf());
  EXPECT_TRUE(ticketLook.ActiveSelf());
  offer.handler.OnRV();
  EXPECT_EQ(offer.heard, Heard{"rewarded"});
  EXPECT_EQ(Tickets(), 0);
  EXPECT_TRUE(videoLook.ActiveSelf());
  EXPECT_FALSE(ticketLook.ActiveSelf());
  offer.handler.OnRV();
  EXPECT_TRUE(sdk.Playing()) << "without tickets the second press asks for a video";
}

TEST_F(RewardedPathTest, EachWayAVideoEndsGivesOneAnswer) {
  struct Case {
    const char* how;
    ZQXStandIn standIn;
    bool close;
    Heard expected;
  };
  for (const Case& c : {Case{"watched", {}, false, {"rewarded"}}, Case{"closed early", {}, true, {"failed"}},
                        Case{"not ready", {.rewardedReady = false}, false, {"not ready"}},
                        Case{"failing", {.showFails = true}, false, {"failed"}}}) {
    SCOPED_TRACE(c.how);
    // The whole struct is replaced, so a switch set by one case falls back to its default in the
    // next.
    sdk.standIn = c.standIn;
    Offer offer(adapter);
    offer.handler.OnRV();
    // Watching on after the close gives the answer its frames and would also bring out an unwanted
    // second one.
    if (c.close) CloseCard();
    WatchToTheEnd();
    EXPECT_EQ(offer.heard, c.expected);
    // The adapter outlives the offers of this loop; if it were left pending, it would refuse the
    // next case's show.
    EXPECT_FALSE(adapter.Pending());
  }
}

TEST_F(RewardedPathTest, AFalseAnswerIsLoggedForQaAndFails) {
  auto* manager = layer.Get<BriselManager>();
  auto& text = scene.Create("Log").Add<engine::Text>();
  manager->showQaLog = true;
  manager->textLog = &text;
  Offer offer(adapter);
  offer.handler.OnRV();
  CloseCard();
  Frame();
  EXPECT_EQ(offer.heard, Heard{"failed"});
  // Compared as a whole: one closed video writes one line, led by a newline, and nothing else
  // reaches the text.
  EXPECT_EQ(text.Get(), "\n ADS CALLBACK: False");
}

TEST_F(RewardedPathTest, ASecondOfferWhileAVideoPlaysIsRefusedAndTheFirstKeepsItsAnswer) {
  Offer first(adapter), second(adapter);
  first.handler.OnRV();
  second.handler.OnRV();
  // Another offer's press hears "not ready", while a second press on the playing offer hears
  // "failed". Neither disturbs the show, so the first offer still gets its reward at the end.
  EXPECT_EQ(second.heard, Heard{"not ready"});
  first.handler.OnRV();  // pressed again while its own video plays
  EXPECT_EQ(first.heard, Heard{"failed"});
  WatchToTheEnd();
  EXPECT_EQ(first.heard, (Heard{"failed", "rewarded"}));
  EXPECT_EQ(second.heard, Heard{"not ready"});
}

TEST_F(RewardedPathTest, TheAdapterShowsOneVideoAtATime) {
  engine::Lifetime a, b;
  Heard heard;
  adapter.Show(ZQXRVPositionName::RV_GetFly, a, [&] { heard.push_back("a rewarded"); }, [&] { heard.push_back("a failed"); });
  adapter.Show(ZQXRVPositionName::RV_GetDiamond, b, [&] { heard.push_back("b rewarded"); }, [&] { heard.push_back("b failed"); });
  // The refusal is heard inside Show, before a's video has ended. Show takes just two callbacks,
  // so being busy counts as a failure at this level.
  EXPECT_EQ(heard, Heard{"b failed"});
  WatchToTheEnd();
  EXPECT_EQ(heard, (Heard{"b failed", "a rewarded"}));
}

TEST_F(RewardedPathTest, AnOfferThatEndsWhileItsVideoPlaysHearsNothingAndFreesTheAdapter) {
  auto offer = std::make_unique<Offer>(adapter);
  offer->handler.OnRV();
  offer.reset();
  // Ending the offer's lifetime frees the adapter at once, without a frame in between.
  EXPECT_FALSE(adapter.Pending());
  WatchToTheEnd();  // the card's answer has nobody to reach
  Offer next(adapter);
  next.handler.OnRV();
  WatchToTheEnd();
  EXPECT_EQ(next.heard, Heard{"rewarded"});
}

TEST_F(RewardedPathTest, ConditionsAndOwnersFilterWhoHearsTheAnswer) {
  Offer offer(adapter);
  bool wanted = false;
  int conditional = 0, owned = 0;
  offer.handler.AddRVEvent([&] { conditional++; }, nullptr, [&] { return wanted; });
  auto& owner = scene.Create("Button");
  offer.handler.AddRVEvent([&] { owned++; }, &owner);
  // Three tickets cover both presses, so the answers come at once and no video has to be played.
  SetTickets(3);
  offer.handler.OnRV();
  EXPECT_EQ(conditional, 0);
  EXPECT_EQ(owned, 1);
  // The condition is asked when an answer arrives, not when the listener is added, so the same
  // listener now counts and conditional goes from 0 to 1.
  wanted = true;
  owner.Destroy();
  Frame();
  offer.handler.OnRV();
  EXPECT_EQ(conditional, 1);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(offer.heard, (Heard{"rewarded", "rewarded"}));
}

TEST_F(RewardedPathTest, RewardedAdButtonIsHookedOnceAndStaysArmedAfterAFailedVideo) {
  auto& object = scene.Create("More pigs");
  auto& button = object.Add<engine::Button>();
  auto& ad = object.Add<RewardedAdButton>(&adapter);
  ad.zqxRVPositionName = ZQXRVPositionName::RV_GetWorkDragon;
  std::vector<std::string> exposed;
  EventBroadcaster::GetSubject<RewardedVideoExposed>().Subscribe(
      scene, [&](const RewardedVideoExposed& e) { exposed.push_back(e.placement); });
  int success = 0, cancelled = 0, noAd = 0;
  // Activating twice reports two exposures but must leave one hook on the button; with two, the
  // single click below would ask for two shows.
  for (int i = 0; i < 2; i++) ad.Activate("rv_pig", [&] { success++; }, [&] { noAd++; }, [&] { cancelled++; });
  EXPECT_EQ(exposed, (std::vector<std::string>{"rv_pig", "rv_pig"}));

  button.Click();
  EXPECT_FALSE(button.interactable);
  CloseCard();
  Frame();
  EXPECT_EQ(cancelled, 1) << "one click, one show";
  EXPECT_TRUE(button.interactable);
  // A closed video leaves the offer armed, so the next click needs no new Activate. A reward
  // disarms it.
  EXPECT_TRUE(ad.active());

  button.Click();
  WatchToTheEnd();
  EXPECT_EQ(success, 1);
  EXPECT_FALSE(ad.active());
  button.Click();
  EXPECT_FALSE(sdk.Playing()) << "unhooked after its reward";

  sdk.standIn.rewardedReady = false;
  ad.Activate("rv_pig", [&] { success++; }, [&] { noAd++; }, [&] { cancelled++; });
  button.Click();
  EXPECT_EQ(noAd, 1);
}

TEST_F(RewardedPathTest, TheWorldsContainerHandsTheButtonTheSystemsAdapter) {
  engine::Container system;
  system.Bind<BriselRewardedAdAdapter>().As<IRewardedAdAdapter>();
  auto& world = engine.scenes.CreateEmpty("World001");
  auto& object = world.Create("More pigs");
  auto& button = object.Add<engine::Button>();
  auto& ad = object.Add<RewardedAdButton>();
  // The button was added without an adapter. It gets one from system, the parent of the world's
  // container, so both containers are started before the button is activated and clicked.
  engine::Container& container = engine::Container::ForScene(world, &system);
  system.Start();
  container.Start();
  int success = 0;
  ad.Activate("rv_pig", [&] { success++; }, nullptr, nullptr);
  button.Click();
  WatchToTheEnd();
  EXPECT_EQ(success, 1);
}

}  // namespace
}  // namespace tollmere
