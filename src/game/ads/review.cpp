/*
 * Raises a review signal and holds two timed or hooked calls into the ad layer. The signal and the
 * awake Review component sit in one engine service, so listeners can subscribe before any
 * component exists, but ShowReview raises it only while one does. A filtered level-up event leads
 * there after a delay.
 */
#include "game/ads/review.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/ads/brisel_manager.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

struct ReviewState {
  engine::Ref<Review> instance;
  engine::Subject<engine::Unit> onReviewCall;
};
ReviewState& State() { return engine::Engine::Current().Service<ReviewState>(); }

}  // namespace

engine::Observable<engine::Unit> Review::OnReviewCall() { return State().onReviewCall; }

void Review::ShowReview() {
  engine::Log::Info("REVIEW");
  if (State().instance) State().onReviewCall.OnNext();
}

void Review::Awake() { State().instance = this; }

// If a second Review wakes, it takes the slot; the first one's later destruction must not empty
// it.
void Review::OnDestroy() {
  if (State().instance.Get() == this) State().instance = nullptr;
}

AutoReviewController::AutoReviewController() {
  EventBroadcaster::GetSubject<Events::AlphaDragonLevelUp>()
      .Where([](const Events::AlphaDragonLevelUp& e) {
        // Equality, not a minimum: world 1 reporting level 3 passes, level 4 does not.
        return e.worldId == REVIEW_WORLD && e.currentLevel == REVIEW_LEVEL;
      })
      .Delay(REVIEW_DELAY)
      .Subscribe(*this, [this] { ShowReview(); });
}

void BriselPushNotification::Initialize() {
  auto* manager = BriselManager::Instance();
  if (!manager) {
    engine::Log::Warning("Push notifications: the ad layer has not started");
    return;
  }
  if (!manager->IsInitialized) manager->OnBriselSdkInitialized.push_back(&InitializeInternal);
}

void InterstitialAdsPlayer::InitializeInterstitialCondition(engine::Scene& scene) {
  scene.Create("Timeout Host").Add<TimeoutHost>();
}

void InterstitialAdsPlayer::TimeoutHost::Start() { StartRoutine(ShowEveryInterval()); }

engine::Routine InterstitialAdsPlayer::TimeoutHost::ShowEveryInterval() {
  while (true) {
    // The wait comes first, so the first request goes out 60 seconds after Start.
    co_await engine::Seconds(INTERVAL);
    BriselManager::ShowAdsIS(ZQXIVAdPositionName::Game_Autoiv);
  }
}

}  // namespace tollmere
