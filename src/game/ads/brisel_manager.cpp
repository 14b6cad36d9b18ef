/*
 * Forwards the game's ad and analytics calls to the SDK manager and shows a log of them on screen.
 * The manager component claims the engine-wide instance in Awake and publishes the ad, event and
 * SDK components of its own object in Start; until then the accessors give null and most requests
 * are quietly dropped. A separate component starts the SDK in its own Awake and asks for the
 * banner shortly after the SDK reports that it is ready.
 */
#include "game/ads/brisel_manager.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

constexpr float BANNER_DELAY = 1;
constexpr int INTERSTITIAL_KIND_IV1 = 0;
constexpr std::string_view TEST_UI = "BriselUiCanvas", LOG_CANVAS = "LogCanvas", LOG_TEXT = "LogCanvas/TextLog";

// The layer's static references, kept for the running engine.
struct BriselStatics {
  engine::Ref<BriselManager> instance;
  engine::Ref<BriselAds> ads;
  engine::Ref<BriselEvent> event;
  engine::Ref<BriselOndrel> ondrel;
  engine::Subject<engine::Unit> rewardedVideoClosed;
};
BriselStatics& Statics() { return engine::Engine::Current().Service<BriselStatics>(); }

ZQXSDKManager& Sdk() { return ZQXSDKManager::Instance(); }

// Drops the line while no manager is registered, which lets SDK callbacks and other components log
// at any point of startup.
void QaLog(std::string_view line) {
  if (auto* manager = BriselManager::Instance()) manager->AddQaLog(line);
}

}  // namespace

BriselManager* BriselManager::Instance() { return Statics().instance.Get(); }
BriselAds* BriselManager::briselAds() { return Statics().ads.Get(); }
BriselEvent* BriselManager::briselEvent() { return Statics().event.Get(); }
BriselOndrel* BriselManager::briselOndrel() { return Statics().ondrel.Get(); }

// The first manager to wake keeps the instance. A later one destroys its whole object and marks
// itself, so that its Start and OnDestroy leave the shared references alone.
void BriselManager::Awake() {
  auto& statics = Statics();
  if (statics.instance && statics.instance.Get() != this) {
    duplicate_ = true;
    GetObject().Destroy();
    return;
  }
  statics.instance = this;
}

void BriselManager::Start() {
  if (duplicate_) return;
  engine::Object& self = GetObject();
  if (auto* testUi = self.Find(TEST_UI)) testUi->SetActive(showBriselSdkTestUI);
  if (auto* text = self.Find(LOG_TEXT)) textLog = text->Get<engine::Text>();
  // Both logs write to the same text, so its canvas is shown when either is switched on.
  if (auto* canvas = self.Find(LOG_CANVAS)) canvas->SetActive(showSdkLog || showQaLog);
  auto& statics = Statics();
  statics.event = self.Get<BriselEvent>();
  statics.ads = self.Get<BriselAds>();
  statics.ondrel = self.Get<BriselOndrel>();
}

void BriselManager::OnDestroy() {
  // Only the registered manager clears the reference; otherwise the end of a duplicate would
  // unregister the live one.
  if (!duplicate_ && Statics().instance.Get() == this) Statics().instance = nullptr;
}

// Does nothing when no interstitial is ready, and the caller isn't told.
void BriselManager::ShowAdsIS(ZQXIVAdPositionName position) {
  auto* ads = briselAds();
  if (ads && ads->IsIVReady()) ads->ShowInterstitial(position);
}

// Readiness isn't checked here: the request goes on to the SDK manager with both callbacks.
// Callers that want to know beforehand ask IsRVReady.
void BriselManager::ShowAdsRV(ZQXRVPositionName position, std::function<void(bool)> reward,
                              std::function<void()> failed) {
  if (auto* ads = briselAds()) {
    ads->ShowRV(position, std::move(reward), std::move(failed));
    return;
  }
  // Without the layer no video can be shown; the caller still hears once.
  engine::Log::Warning("A rewarded video was asked for before the ad layer started");
  if (failed) failed();
}

void BriselManager::ShowAdsRV(int stage, std::string upgradeName, int placementId, std::string placementName) {
  if (auto* ads = briselAds())
    ads->ShowAds(Brisel::Sdk::AdsType::RewardVideo, stage, placementId, std::move(placementName),
                 std::move(upgradeName));
}

void BriselManager::ShowAdsBA() {
  if (auto* ads = briselAds()) ads->ShowAds(Brisel::Sdk::AdsType::Banner, 0, 0, "", "");
}

bool BriselManager::IsRVReady() {
  auto* ads = briselAds();
  return ads && ads->IsRVReady();
}

void BriselManager::DestroyBanner() {
  if (auto* ads = briselAds()) ads->DestroyBanner();
}

engine::Observable<engine::Unit> BriselManager::OnRewardedVideoClosed() { return Statics().rewardedVideoClosed; }

void BriselManager::AddQaLog(std::string_view line) {
  if (showQaLog) Append(line);
}

void BriselManager::AddSdkLog(std::string_view line) {
  if (showSdkLog) Append(line);
}

// Each line is added behind a newline and a space, so even the first one starts with a break.
void BriselManager::Append(std::string_view line) {
  auto* text = textLog.Get();
  if (!text) return;
  std::string all = text->Get() + "\n " + std::string(line);
  // The oldest lines go first, whole, so the log stays readable and cheap to draw.
  if (all.size() > LOG_TEXT_MAX) {
    // The search starts at the first offset that would fit and moves on to the next line break. If
    // the limit were 100 and the text 130 long, it would start at 30; a break at 42 leaves 88
    // characters. With no break from there on, as when the new line alone exceeds the limit,
    // exactly the last 100 are kept.
    size_t cut = all.find('\n', all.size() - LOG_TEXT_MAX);
    all = cut == std::string::npos ? all.substr(all.size() - LOG_TEXT_MAX) : all.substr(cut);
  }
  text->SetText(std::move(all));
}

void BriselAds::ShowInterstitial(ZQXIVAdPositionName position) {
  Sdk().ShowInterstitialAd(static_cast<int>(position), nullptr, INTERSTITIAL_KIND_IV1);
}

bool BriselAds::IsIVReady() const { return Sdk().IsReadyInterstitialAd(); }

void BriselAds::ShowRV(ZQXRVPositionName position, std::function<void(bool)> reward, std::function<void()> failed) {
  Sdk().ShowRewardAd(static_cast<int>(position), std::move(reward), std::move(failed), true);
}

bool BriselAds::IsRVReady() const { return Sdk().IsReadyRewardAd(); }

// Keeps the placement for every kind of ad, but the stage and upgrade name only for a rewarded
// video. The banner case works through the state subject, whose subscribers hear true here and
// false from DestroyBanner.
void BriselAds::ShowAds(Brisel::Sdk::AdsType adsType, int stageNumber, int placementId, std::string placementName,
                        std::string upgradeName) {
  lastAdsPlacementInfo_ = {placementId, std::move(placementName)};
  auto* manager = BriselManager::Instance();
  switch (adsType) {
    case Brisel::Sdk::AdsType::RewardVideo:
      stage = stageNumber;
      upgrade_name = std::move(upgradeName);
      if (manager) manager->AddSdkLog("Show RV");
      break;
    case Brisel::Sdk::AdsType::Banner:
      if (manager) manager->AddSdkLog("Show Ba");
      // Set before the subject fires, so a subscriber that reads the flag sees the new state.
      isShowBanner_ = true;
      onBannerStateChange_.OnNext(true);
      break;
    case Brisel::Sdk::AdsType::Interstitial:
      break;
  }
}

void BriselAds::DestroyBanner() {
  QaLog("Destroy Banner");
  isShowBanner_ = false;
  onBannerStateChange_.OnNext(false);
}

// The native ad takes the banner's place: the banner is hidden here and comes back in
// DestroyNativeAdsImage, so the two calls belong together. The rectangle is in screen pixels.
void BriselAds::ShowNativeAdsImage(engine::Rect screenRect) {
  Sdk().ShowNative(screenRect, nullptr, "");
  Sdk().HideBanner();
}

void BriselAds::DestroyNativeAdsImage() {
  Sdk().RemoveNative();
  ShowBanner();
}

void BriselAds::ForceResetInterstitialQueue() {
  tryCountToShowIS = 0;
  recentTimeStampIsAds = GetCurrentTimeStamp();
  // The count is kept both in memory and in Prefs, so both are reset together; the time stamp is
  // changed in memory only.
  Prefs::SetInt(TRY_COUNT_TO_SHOW_IS_KEY, 0);
}

int BriselAds::GetCurrentTimeStamp() { return static_cast<int>(engine::Time::CalendarSeconds()); }

void BriselEvent::PlayStart(int stageNumber) {
  engine::Log::Info("PlayStart Event:: {}", stageNumber);
  Sdk().LevelStart(std::to_string(stageNumber));
}

// Only the stage number and result reach the SDK; the play time goes to the engine log, and the
// unnamed parameters are ignored.
void BriselEvent::PlayEnd(int stageNumber, std::string_view, float playTime, int, int) {
  Sdk().LevelEnd(std::to_string(stageNumber), ZQXLevelResult::StageSucc);
  engine::Log::Info("PlayEnd Event:: {}, {}", stageNumber, playTime);
}

void BriselEvent::LogEvent(std::string_view name) { Sdk().LogEvent(name); }
void BriselEvent::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
  Sdk().LogEvent(name, key, value);
}
void BriselEvent::LogEvent(std::string_view name, const std::map<std::string, std::string>& params) {
  Sdk().LogEvent(name, params);
}

void BriselOndrel::Awake() {
  // The callback may run after this component is gone, so it holds a reference and checks it
  // before starting the routine, instead of capturing the bare pointer.
  engine::Ref<BriselOndrel> self(this);
  Sdk().InitSDK([self] {
    QaLog("Ondrel SDK INIT");
    engine::Log::Info("ONDREL SDK INIT");
    if (auto* ondrel = self.Get()) ondrel->StartRoutine(ondrel->ShowBannerSoon());
  });
  Sdk().SetLogEnable(isEnableLog);
}

engine::Routine BriselOndrel::ShowBannerSoon() {
  co_await engine::Seconds(BANNER_DELAY);
  // Looked up after the wait, not before it: the ad component is published only in the manager's
  // Start, which may come later than the SDK's callback.
  if (auto* ads = BriselManager::briselAds()) ads->ShowBanner();
}

// Switching on with a native ad ready shows it over the image. Switching on without one, or
// switching off, removes the native ad and brings the banner back. The logged letter tells the
// three cases apart.
void OndrelNativeAdImage::Set(bool on) {
  auto* ads = BriselManager::briselAds();
  if (!ads) return;
  if (on && ZQXSDKManager::Instance().IsReadyNativeAd()) {
    QaLog("A");
    // Stays empty when there is no image or it has no rect transform; the ad is still requested
    // with it.
    engine::Rect rect{};
    if (auto* image = adsImage.Get())
      if (auto* transform = image->GetObject().Get<engine::RectTransform>()) {
        float scale = 1;
        if (auto* canvas = image->GetObject().GetInParent<engine::Canvas>()) scale = canvas->Scale();
        // Canvas units times the canvas scale give pixels: at scale 1.5 a corner at (100, 200)
        // becomes (150, 300). Without a parent canvas the scale stays 1.
        rect = {transform->CanvasRect().min * scale, transform->CanvasRect().max * scale};
      }
    ads->ShowNativeAdsImage(rect);
    return;
  }
  QaLog(on ? "B" : "C");
  ads->DestroyNativeAdsImage();
}

}  // namespace tollmere
