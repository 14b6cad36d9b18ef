/*
 * Switches the egg panel's groups by the tag of the egg it is given and keeps them current. An
 * island egg is polled: Update re-reads its time every frame and feeds the shared timer context. A
 * special egg is pushed: its video count calls back through a subscription that lasts until the
 * next value arrives.
 */
#include "game/pets/screen/pet_egg_buttons.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/localized_text.h"
#include "game/ads/brisel_manager.h"

namespace tollmere {

void PetEggButtons::SetActive(const engine::Ref<engine::Object>& o, bool active) {
  if (auto* object = o.Get()) object->SetActive(active);
}

void PetEggButtons::OnValueChanged(const std::shared_ptr<Contexts::Pet::PetEggInfo>& info) {
  // Ends the previous egg's subscription first, or its video count would go on changing the groups
  // of the new one.
  valueWork_.EndWork();
  petEggInfo_ = info;
  const PetData* pet = info ? info->PetData() : nullptr;
  if (!pet) return;
  SetActive(specialInfoGroup, pet->tag == PetTag::Special);
  switch (pet->tag) {
    case PetTag::Island:
      SetUpIslandEgg();
      break;
    case PetTag::Special:
      // Both groups are hidden before subscribing, because a count already at 0 shows the hatch
      // button during the Subscribe call.
      SetActive(timesUpGroup, false);
      SetActive(timeLeftGroup, false);
      // A property tells its current value at once: that is the first special refresh.
      info->leftRVCountProperty.Subscribe(valueWork_, [this](int left) { SpecialRefresh(left); });
      BriselEvent::LogEvent("RV_ButtonShow", "AD", "RV_GetUnlockEgg");
      break;
    case PetTag::Shop:
      // Hatched with the hatch button, as a special egg whose videos are all watched.
      SetActive(timesUpGroup, true);
      SetActive(timeLeftGroup, false);
      break;
  }
}

void PetEggButtons::SetUpIslandEgg() {
  // The context is made once and reused for later island eggs; isTimerOn_ stays false without a
  // holder, and then only the groups are switched.
  if (!timerContext_) {
    timerContext_ = std::make_unique<Contexts::TimerContext>();
    if (auto* holder = timerContextHolder.Get()) {
      holder->SetContext(*timerContext_);
      isTimerOn_ = true;
    }
  }
  Refresh();
}

void PetEggButtons::Update() {
  const PetData* pet = petEggInfo_ ? petEggInfo_->PetData() : nullptr;
  if (pet && pet->tag == PetTag::Island) Refresh();
}

void PetEggButtons::Refresh() {
  const PetData* pet = petEggInfo_ ? petEggInfo_->PetData() : nullptr;
  if (isTimerHold_ || !pet) return;
  EggTime time = ReadEggTime(*pet);
  if (isTimerOn_) timerContext_->TimeFullInSecond = pet->hatchTime;
  Switch(time.timeUp);
  if (isTimerOn_) timerContext_->TimeLeftInSecond = time.timeLeft;
}

void PetEggButtons::Switch(bool timeUp) {
  SetActive(timesUpGroup, timeUp);
  auto* countdown = timeLeftGroup.Get();
  // The event is logged only when the countdown goes from hidden to shown, so the old state must
  // be read before SetActive below; otherwise the per-frame Refresh would log it every time.
  if (countdown && !countdown->ActiveSelf() && !timeUp) BriselEvent::LogEvent("RV_ButtonShow", "AD", "RV_GetPetDragon");
  SetActive(timeLeftGroup, !timeUp);
}

void PetEggButtons::SpecialRefresh(int left) {
  if (left <= 0) {
    SetActive(timesUpGroup, true);
    SetActive(timeLeftGroup, false);
    SetActive(specialInfoGroup, false);
  }
  if (auto* text = leftRVText.Get()) text->SetParam(RV_COUNT_PARAM, fmt::format("{}", left));
}

}  // namespace tollmere
