#pragma once
// The game's layer over the publisher SDK: one object of the loading scene, kept for the whole run, whose
// components start the SDK, show ads at the SDK's positions, forward analytics and keep an on-screen log for QA.
// It holds no game rules: callers decide when an ad is shown and what it earns.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/ui/rect.h"
#include "game/ads/ad_positions.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace tollmere {

class BriselAds;
class BriselEvent;
class BriselOndrel;

namespace Brisel::Sdk {
enum class AdsType { Banner = 0, Interstitial = 1, RewardVideo = 2 };
enum class AdsStateType { imps = 0, view = 1 };
}  // namespace Brisel::Sdk

class BriselManager : public engine::Component {
 public:
  static constexpr size_t LOG_TEXT_MAX = 4000;  // characters the on-screen log keeps, newest last

  static BriselManager* Instance();

  // Off in the shipped scene: players see neither the test panel nor the logs.
  bool showBriselSdkTestUI = false;
  bool showSdkLog = false;
  bool showQaLog = false;
  engine::Ref<engine::Text> textLog;

  // Run when the layer reports the SDK as started; the layer never does, so this is kept for the hooks only.
  std::vector<std::function<void()>> OnBriselSdkInitialized;
  bool IsInitialized = false;
  bool isExistOnRewardedVideoClosed = false;

  static BriselAds* briselAds();
  static BriselEvent* briselEvent();
  static BriselOndrel* briselOndrel();

  static void ShowAdsIS(ZQXIVAdPositionName position);
  static void ShowAdsRV(ZQXRVPositionName position, std::function<void(bool)> reward, std::function<void()> failed);
  static void ShowAdsRV(int stage, std::string upgradeName, int placementId, std::string placementName);
  static void ShowAdsBA();
  static bool IsRVReady();
  static void DestroyBanner();
  static engine::Observable<engine::Unit> OnRewardedVideoClosed();

  void AddQaLog(std::string_view line);
  void AddSdkLog(std::string_view line);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Append(std::string_view line);
  bool duplicate_ = false;
};

class BriselAds : public engine::Component {
 public:
  static constexpr std::string_view TRY_COUNT_TO_SHOW_IS_KEY = "try_count_to_show_is";

  int recentTimeStampIsAds = 0;
  int tryCountToShowIS = 0;
  bool isLoggedEventShowBa = false;  // records of the last call; nothing reads them
  int stage = 0;
  std::string upgrade_name;

  bool IsShowBanner() const { return isShowBanner_; }
  const std::pair<int, std::string>& LastAdsPlacementInfo() const { return lastAdsPlacementInfo_; }
  engine::Observable<bool> OnBannerStateChange() const { return onBannerStateChange_; }

  void ShowInterstitial(ZQXIVAdPositionName position);
  bool IsIVReady() const;
  void ShowRV(ZQXRVPositionName position, std::function<void(bool)> reward, std::function<void()> failed);
  bool IsRVReady() const;
  void ShowBanner() {}  // the game shows no banner
  void ShowAds(Brisel::Sdk::AdsType adsType, int stage, int placementId, std::string placementName,
               std::string upgradeName);
  void DestroyBanner();
  void ShowNativeAdsImage(engine::Rect screenRect);
  void DestroyNativeAdsImage();
  void ForceResetInterstitialQueue();
  static int GetCurrentTimeStamp();

 private:
  bool isShowBanner_ = false;
  std::pair<int, std::string> lastAdsPlacementInfo_{0, ""};
  engine::Subject<bool> onBannerStateChange_;
};

class BriselEvent : public engine::Component {
 public:
  static void PlayStart(int stage);
  // The SDK hears success whatever the result text says; the game only ever passes "clear".
  static void PlayEnd(int stage, std::string_view result, float playTime, int resultRange, int resultValue);
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view key, std::string_view value);
  static void LogEvent(std::string_view name, const std::map<std::string, std::string>& params);
};

class BriselOndrel : public engine::Component {
 public:
  bool isEnableLog = false;
  bool IsShowIS() const { return isShowIS_; }
  void Awake() override;

 private:
  engine::Routine ShowBannerSoon();
  bool isCallbackedFunctionSwitch_ = false;
  bool isShowIS_ = false;
};

class BriselRemoteConfig : public engine::Component {};  // the game reads no remote configuration

// A screen's setter for a native ad: true shows one in the image's rectangle when one is ready.
class OndrelNativeAdImage : public engine::Component {
 public:
  engine::Ref<engine::Image> adsImage;
  void Set(bool on);
};

// The SDK's ad-unit ids: settings without values; nothing reads them.
struct AdUnitData {
  std::string AOS_BA_TEST, AOS_IS_TEST, AOS_RV_TEST, AOS_BA, AOS_IS, AOS_RV;
  std::string IOS_BA_TEST, IOS_IS_TEST, IOS_RV_TEST, IOS_BA, IOS_IS, IOS_RV;
};

}  // namespace tollmere
