/*
 * Turns an egg's times into what the screen shows, redrawing whenever either value of the bound
 * context changes.
 */
#include "game/pets/screen/timer_context.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/timers/timer_system.h"
#include "game/pets/pet_system.h"

namespace tollmere {

// With a hatch time of 60 and 60.4 seconds gone, timeUp is true while timeLeft is still 0, so
// neither can be worked out from the other.
EggTime ReadEggTime(const PetData& pet) {
  return {.timeUp = PetEggElapsedSeconds(pet) > pet.hatchTime, .timeLeft = PetEggSecondsLeft(pet)};
}

void TimerContextHolder::SetContext(Contexts::TimerContext& context) {
  // Setting the same context again must not subscribe twice.
  if (context_ == &context) return;
  context_ = &context;
  context.TimeLeftInSecond.Subscribe(*this, [this](int) { Show(); });
  context.TimeFullInSecond.Subscribe(*this, [this](int) { Show(); });
}

void TimerContextHolder::Show() {
  if (!context_) return;
  int left = context_->TimeLeftInSecond.Value(), full = context_->TimeFullInSecond.Value();
  if (auto* text = timeText.Get()) text->SetText(TimerText(std::max(0, left)));
  // 45 left of 60 fills 0.25; overdue stays at 1, and so does a full time of 0, which cannot be
  // divided by.
  if (auto* fill = fillImage.Get())
    fill->settings.amount = full > 0 ? std::clamp(1 - static_cast<float>(left) / full, 0.f, 1.f) : 1.f;
}

}  // namespace tollmere
