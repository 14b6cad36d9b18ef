#include <fstream>

#include "ads_fixture.h"
#include "engine/device/device.h"

namespace tollmere {
namespace {

// One show's answers, as the SDK gives them.
struct Answers {
  std::vector<std::string> heard;
  // Both ends of a shown video come through this one callback, true for watched and false for
  // closed. It captures this, so the Answers must live until its show has been answered.
  std::function<void(bool)> Reward() {
    return [this](bool watched) { heard.push_back(watched ? "watched" : "closed"); };
  }
  std::function<void()> Failed() {
    return [this] { heard.push_back("failed"); };
  }
};

class SdkStandInTest : public AdsTest {};

TEST_F(SdkStandInTest, AVideoWatchedToTheEndPausesPlayAndRewardsOnce) {
  engine::Time::SetScale(1);
  Answers answers;
  sdk.ShowRewardAd(6, answers.Reward(), answers.Failed(), true);
  EXPECT_TRUE(sdk.Card().IsOpen.Value());
  EXPECT_EQ(sdk.Card().Kind.Value(), AdCardKind::Rewarded);
  double before = engine::Time::Now();
  Run(VIDEO / 2);
  EXPECT_EQ(engine::Time::Now(), before) << "play waits behind the card";
  // The countdown moves although game time stands still, so it cannot be measured by
  // engine::Time::Now().
  EXPECT_LT(sdk.Card().SecondsLeft.Value(), VIDEO);
  EXPECT_TRUE(answers.heard.empty());
  WatchToTheEnd();
  EXPECT_EQ(answers.heard, std::vector<std::string>{"watched"});
  EXPECT_FALSE(sdk.Card().IsOpen.Value());
  EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(SdkStandInTest, ClosingEarlyForfeitsTheRewardAndKeepsThePauseOfTheShop) {
  engine::Time::SetScale(0);  // a screen had stopped time before the video
  Answers answers;
  sdk.ShowRewardAd(6, answers.Reward(), answers.Failed(), true);
  Run(VIDEO / 4);
  CloseCard();
  Frame();
  EXPECT_EQ(answers.heard, std::vector<std::string>{"closed"});
  // The scale goes back to what it was before the show, here 0. A fixed 1 would set a game running
  // that a screen had stopped.
  EXPECT_EQ(engine::Time::Scale(), 0);
  WatchToTheEnd();
  EXPECT_EQ(answers.heard.size(), 1u);
}

TEST_F(SdkStandInTest, AVideoThatCannotBeShownFailsInALaterFrame) {
  struct Case {
    const char* why;
    bool ready, fails, busy;
  };
  for (Case c : {Case{"not ready", false, false, false}, Case{"failing", true, true, false},
                 Case{"another playing", true, false, true}}) {
    SCOPED_TRACE(c.why);
    sdk.standIn = {.rewardedReady = c.ready, .showFails = c.fails};
    Answers first, answers;
    // The first show takes the card, so the second must fail without disturbing it.
    if (c.busy) sdk.ShowRewardAd(1, first.Reward(), first.Failed(), true);
    sdk.ShowRewardAd(6, answers.Reward(), answers.Failed(), true);
    EXPECT_TRUE(answers.heard.empty()) << "answers come from the SDK's queue";
    Frame();
    EXPECT_EQ(answers.heard, std::vector<std::string>{"failed"});
    // Plays the first video out as well, so the card is free and both Answers are finished with
    // before the next case.
    WatchToTheEnd();
    EXPECT_EQ(answers.heard.size(), 1u);
    EXPECT_EQ(first.heard, c.busy ? std::vector<std::string>{"watched"} : std::vector<std::string>{});
  }
}

TEST_F(SdkStandInTest, TheInterstitialIsShorterAndClosesWithoutReward) {
  int closed = 0;
  ASSERT_TRUE(sdk.IsReadyInterstitialAd());
  sdk.ShowInterstitialAd(1, [&] { closed++; }, 0);
  EXPECT_EQ(sdk.Card().Kind.Value(), AdCardKind::Interstitial);
  EXPECT_EQ(sdk.Card().Duration.Value(), INTERSTITIAL);
  EXPECT_FALSE(sdk.IsReadyRewardAd()) << "one card at a time";
  // The four extra frames leave room for the card to close and for its answer to come through the
  // queue.
  Run(INTERSTITIAL + 4 * FRAME);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(sdk.IsReadyRewardAd());
}

TEST_F(SdkStandInTest, StartingTwiceStartsOnceInALaterFrame) {
  Frame();  // the layer's own start has been answered
  int started = 0;
  sdk.InitSDK([&] { started++; });
  Frame();
  // A repeated InitSDK does not call its callback in the next frame, so a caller cannot count on
  // it once the layer has started the SDK.
  EXPECT_EQ(started, 0) << "the layer started it first";
  EXPECT_TRUE(sdk.Started());
}

TEST_F(SdkStandInTest, ThePrivacyPageOpensAsTheConfiguredLink) {
  struct Browser : engine::Device {
    std::vector<std::string> opened;
    bool OpenLink(std::string_view url) override {
      opened.emplace_back(url);
      return true;
    }
  } browser;
  engine::SetCurrentDevice(&browser);
  sdk.OpenPolicyPop();
  // The browser is a local object, so the global device pointer is cleared before it goes away.
  // This also sets up the case without a device.
  engine::SetCurrentDevice(nullptr);
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://tollmere.example/privacy"});
  sdk.OpenPolicyPop();  // no browser: said, not thrown
  EXPECT_TRUE(Logged("privacy page"));
}

TEST_F(SdkStandInTest, EventsAreAppendedToTheDataFolderOncePerFrame) {
  sdk.LogEvent("RV_ButtonShow", "AD", "RV_GetFly");
  sdk.LevelStart("3");
  auto file = folder / AnalyticsLog::FILE_NAME;
  EXPECT_FALSE(std::filesystem::exists(file)) << "written with the frame's commit";
  Frame();
  std::ifstream in(file);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    // Each line is a JSON object of its own, in the order in which the events were logged.
    auto json = engine::Json::Parse(line);
    ASSERT_TRUE(json) << line;
    names.push_back((*json)["event"].AsString());
    EXPECT_EQ((*json)["time"].AsString(), "2023-11-14T22:13:20Z");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"RV_ButtonShow", "level_start"}));
}

TEST(AnalyticsLogTest, AFullFileLosesItsOldestLinesAndStaysUnderItsCap) {
  auto folder = std::filesystem::temp_directory_path() / "tollmere-analytics-cap";
  std::filesystem::remove_all(folder);
  // The 200 names alone, with their quotes and line ends, take 2290 bytes, so the file has to drop
  // lines to stay within 2000.
  constexpr size_t CAP = 2000;
  {
    AnalyticsLog log({.folder = folder, .maxBytes = CAP});
    for (int i = 0; i < 200; i++) {
      log.Append("event_" + std::to_string(i), {}, 0);
      log.Flush();
      // Checked after each flush, because a file that outgrew the cap and was trimmed later would
      // still pass a check at the end.
      ASSERT_LE(std::filesystem::file_size(folder / AnalyticsLog::FILE_NAME), CAP) << "after event " << i;
    }
  }
  std::ifstream in(folder / AnalyticsLog::FILE_NAME);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("event_199"), std::string::npos) << "the newest is kept";
  EXPECT_EQ(lines.front().find("event_0\""), std::string::npos) << "the oldest went";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tollmere
