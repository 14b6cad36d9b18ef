#pragma once
// A small countdown for any pet record (a card's island egg): the time left while it runs, a ready mark once it
// is up; other pets show neither. The hatch-now highlight holds it still.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/pets/screen/timer_context.h"

namespace tollmere {

class PetEggInfoUI : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Object> timeLeftGroup;
  engine::Ref<engine::Object> timeText;  // the countdown's text object
  engine::Ref<engine::Object> timesUpGroup;
  engine::Ref<TimerContextHolder> timerContextHolder;

  void OnValueChanged(const PetData* pet);
  void HoldTimer(bool hold) { isTimerHold_ = hold; }
  bool IsTimerHeld() const { return isTimerHold_; }
  Contexts::TimerContext* Timer() const { return timerContext_.get(); }

  void Update() override;

 private:
  void Refresh();
  const PetData* petData_ = nullptr;
  std::unique_ptr<Contexts::TimerContext> timerContext_;
  bool isTimerHold_ = false, isTimerOn_ = false;
};

}  // namespace tollmere
