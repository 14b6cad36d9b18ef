#pragma once
// The publisher SDK's facade, played locally: the real SDK cannot be shipped here, so this one shows a full-screen
// card with a countdown for each ad, pauses play while it is up, opens the privacy page as a link and writes the
// analytics to a capped file in the data folder. It sends nothing anywhere.
//
// Answers are queued and delivered in the frame's update, on the game thread, exactly once per show.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/ui/rect.h"
#include "game/ads/ad_card_context.h"
#include "game/ads/analytics_log.h"

namespace tollmere {

struct ZQXSDKSettings {
  static constexpr float REWARDED_SECONDS = 5;
  static constexpr float INTERSTITIAL_SECONDS = 3;
  float rewardedSeconds = REWARDED_SECONDS;
  float interstitialSeconds = INTERSTITIAL_SECONDS;
  std::string privacyPolicyUrl = "https://tollmere.example/privacy";
  AnalyticsLogSettings analytics;  // its folder is the data folder
};

// What the stand-in does, so that tests (and the debug tools) can make ads missing or failing.
struct ZQXStandIn {
  bool rewardedReady = true;
  bool interstitialReady = true;
  bool nativeReady = false;
  bool showFails = false;  // a show is answered with the failure callback, as when the network drops
};

enum class ZQXLevelResult { StageSucc = 0, StageFail = 1 };

class ZQXSDKManager : public engine::Lifetime {
 public:
  ZQXSDKManager();  // hooks itself on the running engine
  ~ZQXSDKManager() override;
  static ZQXSDKManager& Instance();  // the running engine's

  void Configure(ZQXSDKSettings settings);
  const ZQXSDKSettings& Settings() const { return settings_; }
  ZQXStandIn standIn;

  // Starts once; a second call is ignored. `started` runs once, in a later frame's update.
  void InitSDK(std::function<void()> started);
  bool Started() const { return started_; }
  void SetLogEnable(bool on) { logEnabled_ = on; }

  bool IsReadyRewardAd() const;
  // Exactly one answer: reward(true) when watched to the end, reward(false) when closed early, or failed() when
  // no video could be shown.
  void ShowRewardAd(int position, std::function<void(bool)> reward, std::function<void()> failed, bool showToast);
  bool IsReadyInterstitialAd() const;
  void ShowInterstitialAd(int position, std::function<void()> closed, int kind);
  void HideBanner() { bannerHidden_ = true; }
  bool BannerHidden() const { return bannerHidden_; }

  bool IsReadyNativeAd() const { return standIn.nativeReady; }
  // The stand-in has no native ads to draw; it remembers where one would be.
  void ShowNative(engine::Rect screenRect, const void* camera, std::string positionName);
  void RemoveNative() { nativeShown_ = false; }
  bool NativeShown() const { return nativeShown_; }
  engine::Rect NativeRect() const { return nativeRect_; }

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view key, std::string_view value);
  void LogEvent(std::string_view name, const std::map<std::string, std::string>& params);
  void LevelStart(std::string_view level);
  void LevelEnd(std::string_view level, ZQXLevelResult result);
  void OpenPolicyPop();

  AdCardContext& Card() { return card_; }
  const AnalyticsLog& Analytics() const { return analytics_; }
  bool Playing() const { return showing_.kind != AdCardKind::None; }

 private:
  struct Showing {
    AdCardKind kind = AdCardKind::None;
    std::function<void(bool)> reward;
    std::function<void()> closed;
    float scaleBefore = 1;
  };
  void Open(AdCardKind kind, float seconds, std::string placement, Showing showing);
  void Finish(bool toTheEnd);
  void Update();
  void Later(std::function<void()> answer) { queue_.push_back(std::move(answer)); }

  ZQXSDKSettings settings_;
  AnalyticsLog analytics_;
  AdCardContext card_;
  Showing showing_;
  std::deque<std::function<void()>> queue_;
  bool initCalled_ = false, started_ = false, logEnabled_ = false, bannerHidden_ = false, nativeShown_ = false;
  engine::Rect nativeRect_{};
};

}  // namespace tollmere
