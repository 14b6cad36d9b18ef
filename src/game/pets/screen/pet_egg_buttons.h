#pragma once
// The egg panel of the selected pet: an island egg's countdown with the hatch-now button, then its hatch button
// once the time is up; a special egg's videos left with its video and gem buttons, then the hatch button once no
// video is left; a shop egg's hatch button. Every group is optional.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "game/pets/pet_egg_info.h"
#include "game/pets/screen/timer_context.h"

namespace engine {
class LocalizedText;
}

namespace tollmere {

class PetEggButtons : public engine::Component {
 public:
  static constexpr const char* RV_COUNT_PARAM = "rvcount";

  // Set on the scene object.
  engine::Ref<engine::Object> timeLeftGroup;     // countdown with the hatch-now button
  engine::Ref<engine::Object> specialInfoGroup;  // videos left, video button and gem button
  engine::Ref<engine::LocalizedText> leftRVText; // its parameter "rvcount" is the videos left
  engine::Ref<engine::Object> timesUpGroup;      // the hatch button
  engine::Ref<TimerContextHolder> timerContextHolder;

  void OnValueChanged(const std::shared_ptr<Contexts::Pet::PetEggInfo>& info);
  void HoldTimer(bool hold) { isTimerHold_ = hold; }
  bool IsTimerHeld() const { return isTimerHold_; }
  Contexts::TimerContext* Timer() const { return timerContext_.get(); }

  void Update() override;

 private:
  void SetUpIslandEgg();
  void Refresh();
  void Switch(bool timeUp);
  void SpecialRefresh(int left);
  static void SetActive(const engine::Ref<engine::Object>& o, bool active);

  std::shared_ptr<Contexts::Pet::PetEggInfo> petEggInfo_;
  std::unique_ptr<Contexts::TimerContext> timerContext_;
  engine::Lifetime valueWork_;  // subscriptions to the current value
  bool isTimerHold_ = false, isTimerOn_ = false;
};

}  // namespace tollmere
