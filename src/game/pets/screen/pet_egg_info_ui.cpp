/*
 * Drives a pet record's countdown by running the whole value change again on each Update. The
 * record is kept as a pointer, so it must outlive its display here.
 */
#include "game/pets/screen/pet_egg_info_ui.h"

#include "engine/core/object.h"

namespace tollmere {

namespace {
void SetActive(const engine::Ref<engine::Object>& o, bool active) {
  if (auto* object = o.Get()) object->SetActive(active);
}
}  // namespace

void PetEggInfoUI::OnValueChanged(const PetData* pet) {
  petData_ = pet;
  if (!pet) return;
  // Checked before the timer hold is looked at, so an egg that hatches while held still loses its
  // countdown.
  if (pet->tag != PetTag::Island || pet->state != PetState::Egg) {
    SetActive(timeText, false);
    SetActive(timesUpGroup, false);
    SetActive(timeLeftGroup, false);
    return;
  }
  SetActive(timeText, true);
  if (!timerContext_) {
    timerContext_ = std::make_unique<Contexts::TimerContext>();
    if (auto* holder = timerContextHolder.Get()) {
      holder->SetContext(*timerContext_);
      isTimerOn_ = true;
    }
  }
  Refresh();
}

// Again every frame: the card's record is the same when its egg hatches, so the countdown must notice.
void PetEggInfoUI::Update() {
  if (petData_) OnValueChanged(petData_);
}

void PetEggInfoUI::Refresh() {
  // While held, neither the groups nor the context change; on release the next Update jumps to the
  // time then left.
  if (isTimerHold_ || !petData_) return;
  EggTime time = ReadEggTime(*petData_);
  if (isTimerOn_) timerContext_->TimeFullInSecond = petData_->hatchTime;
  SetActive(timesUpGroup, time.timeUp);
  SetActive(timeLeftGroup, !time.timeUp);
  if (isTimerOn_) timerContext_->TimeLeftInSecond = time.timeLeft;
}

}  // namespace tollmere
