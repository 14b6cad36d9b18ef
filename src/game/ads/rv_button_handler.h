#pragma once
// One rewarded offer's way to earn its reward: a held ticket pays at once, otherwise the adapter shows a video.
// It answers with rewarded, failed or not ready; the offer decides what the reward is.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "game/ads/ad_positions.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/foundation/util/scene_pieces.h"

namespace tollmere {

class RVTicketDatabase;

class RVButtonHandler : public engine::Lifetime {
 public:
  using Condition = std::function<bool()>;

  RVButtonHandler(IRewardedAdAdapter& adapter, int placementId, std::string placementName, ZQXRVPositionName position,
                  std::optional<GameObjectGroup> rvButton = {}, std::optional<GameObjectGroup> ticketButton = {});
  ~RVButtonHandler() override;

  void SetPlacement(int id, std::string name, ZQXRVPositionName position);
  int PlacementId() const { return placementId_; }
  const std::string& PlacementName() const { return placementName_; }
  ZQXRVPositionName Position() const { return position_; }

  // With an owner, the subscription also ends when that object goes; with a condition, an answer is passed on
  // only while it holds.
  void AddRVEvent(std::function<void()> action, engine::Object* owner = nullptr, Condition condition = {});
  void AddFailEvent(std::function<void()> action, engine::Object* owner = nullptr, Condition condition = {});
  void AddNotReadyEvent(std::function<void()> action, engine::Object* owner = nullptr, Condition condition = {});

  void OnRV();
  bool Waiting() const { return waiting_ != nullptr; }  // a video is playing for this handler
  // Forgets the video being played: its answer will reach nobody.
  void CancelPending() { waiting_.reset(); }
  void RestoreButton();
  void Dispose();

 private:
  void Add(engine::Subject<engine::Unit>& subject, std::function<void()> action, engine::Object* owner,
           Condition condition);
  int TicketCount() const;

  std::optional<GameObjectGroup> rvButton_, ticketButton_;
  RVTicketDatabase* rvTicketDatabase_ = nullptr;
  engine::Subject<engine::Unit> onRVEventSubject_, onFailEventSubject_, onNotReadyEventSubject_;
  ZQXRVPositionName position_;
  IRewardedAdAdapter& adapter_;
  int placementId_;
  std::string placementName_;
  std::unique_ptr<engine::Lifetime> waiting_;  // the owner of the show in flight
};

}  // namespace tollmere
