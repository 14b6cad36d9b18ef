/*
 * Plays one ad card at a time and answers callers through a queue. A show either opens the card,
 * which makes Playing() true and stops game time, or queues its answer straight away. Update
 * counts the card down and calls Finish at zero, while the card's Close signal calls it early;
 * Finish restores the time scale and queues the answer that Update then runs. Events take a
 * separate path into the analytics, which are flushed in the commit phase.
 */
#include "game/ads/zqx_sdk_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace tollmere {
ZQXSDKManager::ZQXSDKManager() {
  auto& engine = engine::Engine::Current();
  engine.On(engine::Phase::Update, *this, [this] { Update(); });
  engine.On(engine::Phase::Commit, *this, [this] { analytics_.Flush(); });
  // A close signal with no card showing is ignored; otherwise Finish would set the scale of 1 held
  // by an empty Showing and could undo a pause set elsewhere.
  card_.Close.Subscribe(card_, [this] {
    if (Playing()) Finish(false);
  });
}

ZQXSDKManager::~ZQXSDKManager() {
  // Play must not stay paused after the engine that paused it.
  if (Playing() && engine::Engine::Running()) engine::Time::SetScale(showing_.scaleBefore);
  EndWork();
}

ZQXSDKManager& ZQXSDKManager::Instance() { return engine::Engine::Current().Service<ZQXSDKManager>(); }

void ZQXSDKManager::Configure(ZQXSDKSettings settings) {
  settings_ = std::move(settings);
  analytics_.Configure(settings_.analytics);
}

// initCalled_ is set at once but started_ only when the queued answer runs, so a second call in
// between is ignored too and its callback is dropped.
void ZQXSDKManager::InitSDK(std::function<void()> started) {
  if (initCalled_) return;
  initCalled_ = true;
  Later([this, started = std::move(started)] {
    started_ = true;
    if (started) started();
  });
}

bool ZQXSDKManager::IsReadyRewardAd() const { return standIn.rewardedReady && !Playing(); }
bool ZQXSDKManager::IsReadyInterstitialAd() const { return standIn.interstitialReady && !Playing(); }

// Being ready includes that no card is up, so a request made during an ad gets failed() and leaves
// the first one's callbacks alone. The failure is queued as well, so the caller is not called back
// from inside its own call.
void ZQXSDKManager::ShowRewardAd(int position, std::function<void(bool)> reward, std::function<void()> failed,
                                 bool showToast) {
  if (logEnabled_) engine::Log::Info("sdk: show rewarded {}", position);
  if (!IsReadyRewardAd() || standIn.showFails) {
    Later([failed = std::move(failed)] {
      if (failed) failed();
    });
    return;
  }
  Open(AdCardKind::Rewarded, settings_.rewardedSeconds, std::to_string(position), {.reward = std::move(reward)});
}

void ZQXSDKManager::ShowInterstitialAd(int position, std::function<void()> closed, int kind) {
  if (logEnabled_) engine::Log::Info("sdk: show interstitial {} ({})", position, kind);
  if (!IsReadyInterstitialAd() || standIn.showFails) {
    if (closed) Later(std::move(closed));
    return;
  }
  Open(AdCardKind::Interstitial, settings_.interstitialSeconds, std::to_string(position),
       {.closed = std::move(closed)});
}

void ZQXSDKManager::Open(AdCardKind kind, float seconds, std::string placement, Showing showing) {
  showing.kind = kind;
  // Read before the scale goes to 0, because Finish gives this value back: play at double speed
  // returns to 2, not 1.
  showing.scaleBefore = engine::Time::Scale();
  showing_ = std::move(showing);
  engine::Time::SetScale(0);  // play waits behind the card
  card_.Kind = kind;
  card_.Placement = std::move(placement);
  card_.Duration = seconds;
  card_.SecondsLeft = seconds;
  card_.IsOpen = true;
}

void ZQXSDKManager::Finish(bool toTheEnd) {
  // showing_ must be reset as well as moved from, since the move leaves its kind as it was and
  // Playing() would stay true. toTheEnd matters to rewarded ads alone; an interstitial's closed
  // runs either way.
  Showing done = std::move(showing_);
  showing_ = {};
  engine::Time::SetScale(done.scaleBefore);
  card_.IsOpen = false;
  card_.Kind = AdCardKind::None;
  if (done.kind == AdCardKind::Rewarded) {
    if (done.reward) Later([reward = std::move(done.reward), toTheEnd] { reward(toTheEnd); });
  } else if (done.closed) {
    Later(std::move(done.closed));
  }
}

void ZQXSDKManager::Update() {
  if (Playing()) {
    // Real time: the card has stopped game time.
    float left = card_.SecondsLeft.Value() - engine::Time::UnscaledDelta();
    if (left <= 0) {
      card_.SecondsLeft = 0;
      // The answer joins the queue before it is taken below, so it is delivered in this same
      // update. With 0.01 s left and a frame of 0.016 s, the card shows 0 rather than a negative
      // time.
      Finish(true);
    } else {
      card_.SecondsLeft = left;
    }
  }
  // Answers queued by an answer wait for the next frame.
  auto now = std::move(queue_);
  // A moved-from deque is valid but its contents are unspecified; clearing it makes sure no answer
  // runs twice.
  queue_.clear();
  for (auto& answer : now) answer();
}

void ZQXSDKManager::ShowNative(engine::Rect screenRect, const void*, std::string positionName) {
  nativeShown_ = true;
  nativeRect_ = screenRect;
}

void ZQXSDKManager::LogEvent(std::string_view name) { LogEvent(name, std::map<std::string, std::string>{}); }

void ZQXSDKManager::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
  LogEvent(name, std::map<std::string, std::string>{{std::string(key), std::string(value)}});
}

void ZQXSDKManager::LogEvent(std::string_view name, const std::map<std::string, std::string>& params) {
  if (logEnabled_) engine::Log::Info("sdk: event {}", name);
  analytics_.Append(name, params, engine::Time::CalendarSeconds());
}

void ZQXSDKManager::LevelStart(std::string_view level) { LogEvent("level_start", "level", level); }

void ZQXSDKManager::LevelEnd(std::string_view level, ZQXLevelResult result) {
  LogEvent("level_end", {{"level", std::string(level)},
                         {"result", result == ZQXLevelResult::StageSucc ? "StageSucc" : "StageFail"}});
}

void ZQXSDKManager::OpenPolicyPop() {
  if (!engine::CurrentDevice().OpenLink(settings_.privacyPolicyUrl))
    engine::Log::Warning("sdk: the privacy page {} could not be opened", settings_.privacyPolicyUrl);
}

}  // namespace tollmere
