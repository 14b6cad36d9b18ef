#pragma once
// The store-review request made once early on the first island, the push-notification hooks, and the timed
// interstitial that the game keeps but never starts.
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/foundation/save/daemon_manager.h"

namespace tollmere {

class Review : public engine::Component {
 public:
  // Nothing answers it: the game shows no review dialog of its own.
  static engine::Observable<engine::Unit> OnReviewCall();
  static void ShowReview();
  void Awake() override;
  void OnDestroy() override;
};

class AutoReviewController : public engine::Lifetime {
 public:
  static constexpr std::string_view LAST_REVIEW_DAY_KEY = "last_review_day";
  static constexpr int REVIEW_WORLD = 1, REVIEW_LEVEL = 3;
  static constexpr float REVIEW_DELAY = 5;

  AutoReviewController();
  ~AutoReviewController() override { EndWork(); }
  void ShowReview() { Review::ShowReview(); }

 private:
  bool isActiveAutoReview_ = false;
};

namespace BriselPushNotification {
void Initialize();  // the game has no push notifications; the hooks stay empty
inline void InitializeInternal() {}
inline void OnTokenReceived() {}
inline void OnMessageReceived() {}
}  // namespace BriselPushNotification

// An interstitial every minute of play; kept for the publisher, never started by the game.
class InterstitialAdsPlayer : public IDaemon {
 public:
  static constexpr float INTERVAL = 60;
  void InitializeInterstitialCondition(engine::Scene& scene);

  class TimeoutHost : public engine::Component {
   public:
    void Start() override;

   private:
    engine::Routine ShowEveryInterval();
  };
};

}  // namespace tollmere
