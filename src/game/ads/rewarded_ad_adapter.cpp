/*
 * Passes one rewarded-video request at a time to the ad manager and routes its answer to one of
 * two stored actions. The owner's end hook and the SDK's callbacks reach the stored pair through
 * weak pointers. An answer counts only if its show number matches and the pair is still live.
 */
#include "game/ads/rewarded_ad_adapter.h"

#include "engine/core/log.h"
#include "game/ads/brisel_manager.h"

namespace tollmere {

struct BriselRewardedAdAdapter::Pair {
  std::function<void()> success, fail;
  engine::Tie ownerEnds;
  bool live = false;
  uint64_t show = 0;  // which show the pair belongs to: a late answer of an abandoned show is not another's
  void Clear() {
    success = nullptr;
    fail = nullptr;
    ownerEnds.Cut();
    live = false;
  }
};

BriselRewardedAdAdapter::BriselRewardedAdAdapter() : pending_(std::make_shared<Pair>()) {}

BriselRewardedAdAdapter::~BriselRewardedAdAdapter() { pending_->Clear(); }

bool BriselRewardedAdAdapter::IsReady(std::string_view) { return BriselManager::IsRVReady(); }

bool BriselRewardedAdAdapter::Pending() const { return pending_->live; }

void BriselRewardedAdAdapter::Show(ZQXRVPositionName position, engine::Lifetime& owner, std::function<void()> success,
                                   std::function<void()> fail) {
  if (pending_->live) {
    engine::Log::Warning("A rewarded video is already playing; {} is refused", PositionName(position));
    // This runs before Show returns, so a caller has to be ready for its fail action during the
    // call.
    if (fail) fail();
    return;
  }
  pending_->success = std::move(success);
  pending_->fail = std::move(fail);
  pending_->live = true;
  // If show 1 is abandoned and show 2 begins, the late answer of 1 finds 2 here and is ignored.
  uint64_t show = ++pending_->show;
  std::weak_ptr<Pair> weak = pending_;
  pending_->ownerEnds = owner.OnEnd([weak] {
    if (auto pair = weak.lock()) {
      // This tie's own hook is running, so it is emptied before Clear calls Cut.
      pair->ownerEnds = {};
      pair->Clear();
    }
  });
  std::weak_ptr<Pair> answer = pending_;
  // The SDK answers later; by then the adapter may be gone, and then nobody is told.
  BriselManager::ShowAdsRV(
      position,
      [this, answer, show](bool ok) {
        if (auto pair = answer.lock(); pair && pair->show == show) SuccessCallback(ok);
      },
      [this, answer, show] {
        if (auto pair = answer.lock(); pair && pair->show == show) FailCallback();
      });
}

void BriselRewardedAdAdapter::SuccessCallback(bool success) {
  if (auto* manager = BriselManager::Instance()) manager->AddQaLog(success ? "ADS CALLBACK: True" : "ADS CALLBACK: False");
  // After an owner ends and no newer show begins, the number still matches; this check stops that
  // answer.
  if (!pending_->live) return;
  // Moved out before Clear empties both actions. Clear also ends the pending state, so the action
  // may start another show.
  auto run = success ? std::move(pending_->success) : std::move(pending_->fail);
  pending_->Clear();
  if (run) run();
}

void BriselRewardedAdAdapter::FailCallback() {
  if (!pending_->live) return;
  auto run = std::move(pending_->fail);
  pending_->Clear();
  if (run) run();
}

}  // namespace tollmere
