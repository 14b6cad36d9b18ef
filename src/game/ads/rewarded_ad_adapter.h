#pragma once
// The game's one door to rewarded video. It lives for the whole run, so a show is tied to its caller's
// lifetime: when the caller ends first, its answer is dropped instead of reaching a world that is gone.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/ads/ad_positions.h"

namespace tollmere {

class IRewardedAdAdapter {
 public:
  virtual ~IRewardedAdAdapter() = default;
  virtual engine::Observable<engine::Unit> OnReady() const = 0;  // a video became ready
  virtual bool IsReady(std::string_view placement) = 0;
  // Exactly one of the actions runs when the video ends, unless `owner` has ended by then.
  virtual void Show(ZQXRVPositionName position, engine::Lifetime& owner, std::function<void()> success,
                    std::function<void()> fail) = 0;
};

class BriselRewardedAdAdapter : public IRewardedAdAdapter {
 public:
  BriselRewardedAdAdapter();
  ~BriselRewardedAdAdapter() override;
  void Initialize() {}
  void Dispose() {}

  engine::Observable<engine::Unit> OnReady() const override { return onReady_; }  // never raised
  bool IsReady(std::string_view placement) override;
  // One video at a time: a show while another is pending fails at once, and the pending one keeps its answer.
  void Show(ZQXRVPositionName position, engine::Lifetime& owner, std::function<void()> success,
            std::function<void()> fail) override;
  bool Pending() const;

  void SuccessCallback(bool success);
  void FailCallback();

 private:
  struct Pair;
  std::shared_ptr<Pair> pending_;  // shared with the SDK's callbacks, which may outlive the adapter
  engine::Subject<engine::Unit> onReady_;
};

}  // namespace tollmere
