#pragma once
// The scene pieces of rewarded offers: a button that owns its handler, an icon and a count that follow the
// tickets held, and the self-contained button of the pig barn's pop-up.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/di/container.h"
#include "engine/ui/sprite.h"
#include "game/ads/rv_button_handler.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tollmere {

class RVTicketDatabase;

class RVButton : public engine::Component {
 public:
  GameObjectGroup rvButton, ticketButton;

  void Init(IRewardedAdAdapter& adapter, int placementId, std::string placementName, ZQXRVPositionName position);
  void AddRVEvent(std::function<void()> action, engine::Object* owner);
  void OnRV();  // the scene's button calls it when pressed
  RVButtonHandler* Handler() const { return rvButtonHandler_.get(); }
  void OnDestroy() override;

 private:
  std::unique_ptr<RVButtonHandler> rvButtonHandler_;
};

class RVButtonIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Sprite adsSprite, ticketSprite;
  void OnEnable() override;

 private:
  RVTicketDatabase* rvTicketDatabase_ = nullptr;
  bool subscribed_ = false;
};

class RVTicketUI : public engine::Component {
 public:
  engine::Ref<engine::Text> countText;
  void Start() override;
};

namespace RVTicketLogger {
inline void LogUseRVTicket(int placementId, std::string_view placementName, int before, int after, int used) {}
}  // namespace RVTicketLogger

// A button that shows a video itself. The world's container hands it the system's adapter; until then it offers
// nothing.
class RewardedAdButton : public engine::Component, public engine::Injectable<RewardedAdButton> {
 public:
  explicit RewardedAdButton(IRewardedAdAdapter* adapter = nullptr) : adAdapter_(adapter) {}
  ZQXRVPositionName zqxRVPositionName = ZQXRVPositionName::RV_GetPetDragon;

  void Inject(IRewardedAdAdapter& adapter) { adAdapter_ = &adapter; }
  void Activate(std::string placement, std::function<void()> success, std::function<void()> noAd,
                std::function<void()> cancelled);
  void Deactivate();
  bool active() const { return isActivated_; }

 private:
  void Clicked();
  engine::Button* button_ = nullptr;
  IRewardedAdAdapter* adAdapter_;
  std::string currentPlacement_;
  std::function<void()> successCallback_, noAdCallback_, cancelledCallback_;
  bool isActivated_ = false;
  engine::Subscription click_;
};

}  // namespace tollmere
