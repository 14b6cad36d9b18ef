/*
 * Turns pointer events into clicks and eases the press scale. OnPress arms the button, and
 * OnRelease clicks if it is still armed and the pointer is over it.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Button::Click() {
  if (!Interactable()) return;
  Clicked();
  clicks_.OnNext();
}

void Button::OnPress(const PointerAt& p) {
  if (!Interactable()) return;
  pressed_ = true;
  over_ = true;
}

void Button::OnRelease(const PointerAt& p) {
  bool click = pressed_ && p.over;
  // Cleared before Click, so click handlers no longer see the button as pressed.
  pressed_ = false;
  if (click) Click();
}

void Button::OnDisable() {
  pressed_ = false;
  if (auto* r = GetObject().Get<RectTransform>()) r->pressScale = 1;
}

// The press feedback follows on real time, so it plays while the game is paused.
void Button::Update() {
  auto* r = GetObject().Get<RectTransform>();
  if (!r) return;
  float target = Pressed() ? settings.pressedScale : 1;
  // At 60 frames a second k is 1 - exp(-0.3), about 0.26; the exponential keeps the pace
  // independent of frame rate.
  float k = 1 - std::exp(-ButtonSettings::PRESS_SPEED * Time::UnscaledDelta());
  r->pressScale += (target - r->pressScale) * k;
}

}  // namespace engine
