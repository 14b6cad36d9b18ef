/*
 * Holds the on state and shows it through the mark.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"

namespace engine {

void Toggle::Start() { ShowMark(); }

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  // The mark is switched before the handlers hear of the change.
  ShowMark();
  changes_.OnNext(on);
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(on_);
}

}  // namespace engine
