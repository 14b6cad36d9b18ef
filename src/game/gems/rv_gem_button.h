#pragma once
// The gem video: a rewarded video that pays gems, at most a few times a day. The button shows how many are left
// today ("4/6"); at the cap it wears its waiting look and a tap opens a notice instead. The side panel and the
// shop each carry one and hand it the rewarded-ad adapter; the day's count is shared, so both follow it at once.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/property.h"
#include "game/ads/ad_positions.h"
#include "game/foundation/screens_common/contexts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tollmere {

class IRewardedAdAdapter;
class MetaGoodDatabase;
class RVButton;

// Counts, in real time, to the cool time after the last gem video, then says so.
class RVGemTimer : public engine::Component {
 public:
  engine::Ref<engine::Text> countText;  // the view's; the timer leaves it to the view
  engine::Subject<engine::Unit> OnCompleteSubject;

  void OnEnable() override;
  void OnDisable() override;
  void StartCount();
  bool Counting() const { return count_.Running(); }

 private:
  engine::Routine CountRoutine();
  MetaGoodDatabase* metaGoods_ = nullptr;
  engine::RoutineHandle count_;
};

// The template of the cap notice carries one: the context the button opens.
class GemRVDonePopUp : public engine::Component {
 public:
  std::shared_ptr<Contexts::PopUpContext> Context = std::make_shared<Contexts::PopUpContext>();
};

class RVGemButton : public engine::Component {
 public:
  static constexpr int DEFAULT_MAX_RV_COUNT = 6;
  static constexpr int PLACEMENT_ID = 4001;
  static constexpr const char* PLACEMENT_NAME = "rv_gem";
  static constexpr ZQXRVPositionName POSITION = ZQXRVPositionName::RV_GetDiamond;
  static constexpr const char* POP_UP_PATH = "UI/PopUp/RV/gem_rv_done";
  static constexpr int SHOW_LOG_WORLD = 3;  // offers shown on earlier islands are not reported

  // Set on the scene object.
  engine::Ref<engine::Text> leftRVText;
  engine::Ref<engine::Object> timerObject;  // the waiting look, at the cap
  engine::Ref<engine::Object> rvObject;     // the video look, below it
  engine::Ref<engine::Button> button;
  engine::Ref<RVGemTimer> rvGemTimer;
  engine::Ref<RVButton> rvButton;
  int maxRVCount = DEFAULT_MAX_RV_COUNT;
  int addGemCount = 0;

  void Start() override;  // on its first frame, once the look has set its parts
  // The host screen hands over the adapter when it is injected; until then a tap only reaches the cap notice.
  void AddAdAdapter(IRewardedAdAdapter& adapter);
  void OnClick();
  void GetGem();  // a video was watched
  void Refresh();

  int LeftRVCount() const;  // never below 0, even when more were counted than the cap allows
  Contexts::PopUpContext* CapPopUp() const { return popUpContext_.get(); }
  std::string LeftRVText() const;

 private:
  int ShowRVCount() const;
  void OpenCapPopUp();

  MetaGoodDatabase* metaGoods_ = nullptr;
  IRewardedAdAdapter* adAdapter_ = nullptr;
  std::shared_ptr<Contexts::PopUpContext> popUpContext_;
  engine::Ref<engine::Object> popUp_;
};

}  // namespace tollmere
