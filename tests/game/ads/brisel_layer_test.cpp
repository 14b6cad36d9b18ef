#include "ads_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/review.h"

namespace tollmere {
namespace {

class BriselLayerTest : public AdsTest {
 protected:
  BriselManager& manager = *layer.Get<BriselManager>();
  // The manager writes QA lines only with the flag on and a text to write to, so both are set
  // here; a test that reads the log calls this first.
  engine::Text& QaLogText() {
    auto& text = scene.Create("Log").Add<engine::Text>();
    manager.showQaLog = true;
    manager.textLog = &text;
    return text;
  }
};

TEST_F(BriselLayerTest, ASecondLayerDestroysItselfAndTheFirstStaysInCharge) {
  // The Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // reference would dangle.
  engine::Ref<engine::Object> later = &engine.scenes.CreateEmpty("World001").Create("Brisel");
  // The ads component is added before the manager, so it is already there when the second layer
  // gives way; briselAds() must still return the first layer's.
  later->Add<BriselAds>();
  later->Add<BriselManager>();
  Frame();
  EXPECT_FALSE(later);
  EXPECT_EQ(BriselManager::Instance(), &manager);
  EXPECT_EQ(BriselManager::briselAds(), layer.Get<BriselAds>());
}

TEST_F(BriselLayerTest, TheShippedLayerShowsNeitherTestPanelNorLogs) {
  auto& panel = scene.Create("BriselUiCanvas", &layer);
  auto& logs = scene.Create("LogCanvas", &layer);
  scene.Create("TextLog", &logs).Add<engine::Text>();
  // The fixture's first frame ran while the layer had no children. This call meets them, hides
  // both canvases and finds TextLog, which the test never assigns itself.
  manager.Start();  // as the loading scene's layer starts, with its children
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(logs.ActiveSelf());
  ASSERT_TRUE(manager.textLog);
  manager.AddQaLog("hidden");
  manager.AddSdkLog("hidden");
  EXPECT_EQ(manager.textLog->Get(), "");
}

TEST_F(BriselLayerTest, TheQaLogPutsABreakAndABlankBeforeEachLineAndKeepsOnlyTheNewest) {
  auto& text = QaLogText();
  manager.AddQaLog("CALL SHOW IS");
  EXPECT_EQ(text.Get(), "\n CALL SHOW IS");
  // The loop adds 9,890 characters, since each entry is a break, a blank and 6 to 8 characters of
  // text. Whatever is dropped to stay within the limit must go by whole lines, so the text still
  // begins with a break and a blank.
  for (int i = 0; i < 1000; i++) manager.AddQaLog("line " + std::to_string(i));
  EXPECT_LE(text.Get().size(), BriselManager::LOG_TEXT_MAX);
  EXPECT_EQ(text.Get().substr(0, 2), "\n ") << "cut at a whole line";
  EXPECT_NE(text.Get().find("line 999"), std::string::npos);
}

TEST_F(BriselLayerTest, TheStageClearInterstitialShowsOnlyWhenReady) {
  sdk.standIn.interstitialReady = false;
  BriselManager::ShowAdsIS(ZQXIVAdPositionName::IV_Success);
  EXPECT_FALSE(sdk.Playing());
  sdk.standIn.interstitialReady = true;
  BriselManager::ShowAdsIS(ZQXIVAdPositionName::IV_Success);
  EXPECT_EQ(sdk.Card().Kind.Value(), AdCardKind::Interstitial);
}

TEST_F(BriselLayerTest, ShowAdsRecordsThePlacementAndOnlyTheBannerTurnsTheFlag) {
  auto& ads = *BriselManager::briselAds();
  std::vector<bool> banner;
  ads.OnBannerStateChange().Subscribe(ads, [&](bool on) { banner.push_back(on); });
  // An interstitial asked for here leaves its placement on record but plays no card and sends no
  // banner news.
  ads.ShowAds(Brisel::Sdk::AdsType::Interstitial, 0, 3001, "rv_test", "");
  EXPECT_EQ(ads.LastAdsPlacementInfo(), (std::pair<int, std::string>{3001, "rv_test"}));
  EXPECT_TRUE(banner.empty());
  EXPECT_FALSE(sdk.Playing());
  // Destroying sends false even though no banner was ever on.
  BriselManager::DestroyBanner();
  EXPECT_EQ(banner, std::vector<bool>{false});
  EXPECT_FALSE(ads.IsShowBanner());
}

TEST_F(BriselLayerTest, PlayEndReportsSuccessWhateverItsResultText) {
  // The text passed is "fail" on purpose: the event still says StageSucc, so the result does not
  // come from this argument.
  BriselEvent::PlayEnd(4, "fail", 12, 0, 0);
  EXPECT_EQ(Events(), std::vector<std::string>{"level_end level=4 result=StageSucc"});
}

TEST_F(BriselLayerTest, TheNativeAdSetterShowsInTheImagesRectOnlyWhenOneIsReady) {
  auto& text = QaLogText();
  auto& canvas = scene.Create("Screen");
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::RectTransform>();
  auto& picture = scene.Create("Ad", &canvas);
  picture.Add<engine::RectTransform>(engine::RectSettings{.size = {400, 200}});
  auto& setter = picture.Add<OndrelNativeAdImage>();
  setter.adsImage = &picture.Add<engine::Image>();
  struct Case {
    bool ready, on;
    const char* line;
    bool shown;
  };
  // Ready and on logs A and shows the ad, on but not ready logs B, and off logs C even with an ad
  // ready. The first case leaves an ad showing, so the second also checks that it no longer counts
  // as shown.
  for (Case c : {Case{true, true, "A", true}, Case{false, true, "B", false}, Case{true, false, "C", false}}) {
    sdk.standIn.nativeReady = c.ready;
    // Cleared for each case, so the comparison sees exactly one entry.
    text.SetText("");
    setter.Set(c.on);
    EXPECT_EQ(text.Get(), std::string("\n ") + c.line);
    EXPECT_EQ(sdk.NativeShown(), c.shown);
  }
}

TEST_F(BriselLayerTest, PushHooksWaitForAStartThatNeverComes) {
  BriselPushNotification::Initialize();
  // The hook is queued on the manager's list and, with IsInitialized still false, stays there.
  EXPECT_EQ(manager.OnBriselSdkInitialized.size(), 1u);
  EXPECT_FALSE(manager.IsInitialized);
}

TEST_F(BriselLayerTest, TheDormantTimerShowsAnInterstitialEveryMinute) {
  InterstitialAdsPlayer player;
  player.InitializeInterstitialCondition(scene);
  int shown = 0;
  // Opening adds 1 and closing adds 0, so the count is of cards opened.
  sdk.Card().IsOpen.Subscribe(layer, [&](bool open) { shown += open; });
  Run(InterstitialAdsPlayer::INTERVAL - 1);
  EXPECT_EQ(shown, 0);
  // The two runs end one second past the interval: long enough for the first card and far too
  // short for a second.
  Run(2);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tollmere
