#pragma once
// The one offer pop-up: a feature sets the placement, text and picture, opens a window by name and hears one
// answer, watched (or taken free) or refused. It lives for the whole run; each request is tied to its asker's
// lifetime, so a world that ends takes its requests, and its open window, with it. A request made while a
// window is open waits its turn with its own text, picture, placement and answer.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/ads/rv_button_handler.h"
#include "game/ads/rv_popup_context.h"

namespace tollmere {

// Makes an offer window under a parent, bound to the shared context. The screens provide it.
class IRVPopUpWindows {
 public:
  virtual ~IRVPopUpWindows() = default;
  virtual engine::Object* MakeWindow(std::string_view name, engine::Object& parent, RVPopUpContext& context) = 0;
};

class RVPopUpManager : public engine::Component {
 public:
  static constexpr float AUTO_RV_SECONDS = 6;
  static constexpr std::string_view AD_NOT_READY = "ad_not_ready";
  static constexpr std::string_view DEFAULT_IMAGE = "Common_Img_popup_01";

  RVPopUpManager();
  ~RVPopUpManager() override;
  void Inject(IRewardedAdAdapter& adapter);
  void SetWindows(IRVPopUpWindows* windows) { windows_ = windows; }

  void SetPlacement(int id, std::string name, ZQXRVPositionName position);
  void SetDescription(std::string description);
  void SetImage(std::string spriteName);
  void SetDefaultImage() { SetImage(std::string(DEFAULT_IMAGE)); }

  // Asks for a window; the answer of this request is the returned stream, also given by OnPopUpClosed until the
  // next request.
  engine::Observable<bool> OpenRVPopUp(std::string windowName, bool isTrial, bool isAuto, engine::Lifetime& owner);
  engine::Observable<bool> OnPopUpClosed() const;

  void ShowRV();
  void FireReward();
  void FireRewardFree();
  void Refuse();
  void ClosePopUp();
  void UnlockPopupContext() { popUpContext_.Lock = false; }
  void OpenAdsNotReady();

  RVPopUpContext& Context() { return popUpContext_; }
  engine::Object* SelectedPopUp() const { return selectedPopUp_.Get(); }
  size_t Waiting() const { return queue_.size(); }

 private:
  struct Request;
  void OpenNext();
  void Answer(bool rewarded);
  void Select(const std::string& name);
  engine::Routine AutoRVCount();
  void Dropped(uint64_t id);

  RVPopUpContext popUpContext_;
  IRewardedAdAdapter* rewardedAdAdapter_ = nullptr;
  IRVPopUpWindows* windows_ = nullptr;
  int placementId_ = 0;
  std::string placementName_;
  std::string description_, image_;  // for the next request
  ZQXRVPositionName zqxRVPositionName_ = ZQXRVPositionName::RV_GetPetDragon;
  engine::Ref<engine::Object> selectedPopUp_;
  std::map<std::string, engine::Ref<engine::Object>, std::less<>> popUpsCached_;
  std::unique_ptr<RVButtonHandler> rvButtonHandler_;
  std::deque<std::shared_ptr<Request>> queue_;
  std::shared_ptr<Request> open_, last_;
  std::unique_ptr<engine::Lifetime> opening_;  // the work of the window now open
  engine::RoutineHandle countdown_;
  uint64_t nextId_ = 1;
};

}  // namespace tollmere
