/*
 * Runs one highlight from StartTutorial to a single End, reached by the button's first click or by
 * LateUpdate finding the button gone, hidden or not interactable.
 */
#include "game/tutorials/ui_tutorial_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/cut_out.h"
#include "engine/ui/rect_transform.h"

namespace tollmere {

void UITutorial_Button::StartTutorial(engine::Button& button) {
  button_ = button;
  started_ = true;
  if (auto* group = canvasGroup.Get()) {
    group->alpha = 0;
    // Unscaled: the pet screen pauses the game while it is open.
    fade_ = engine::Tween::Float(*this, 0, 1, FADE_IN_TIME, [this](float a) {
              if (auto* g = canvasGroup.Get()) g->alpha = a;
            }).Unscaled();
  }
  if (auto* cut = unmask.Get()) cut->target = *button.GetObject().Get<engine::RectTransform>();
  button.OnClick().First().Subscribe(*this, [this] { End(true); });
}

void UITutorial_Button::LateUpdate() {
  // Before StartTutorial the button reference is empty, which would otherwise read as a lost
  // button and end the highlight.
  if (!started_ || ended_) return;
  auto* button = button_.Get();
  if (!button || !button->GetObject().ActiveInHierarchy() || !button->interactable) End(false);
}

void UITutorial_Button::End(bool pressed) {
  if (ended_) return;
  // Set before the signals, so a subscriber that hides the button cannot cause a second end.
  ended_ = true;
  if (pressed) OnTutorialComplete.OnNext();
  OnTutorialEnd.OnNext();
}

}  // namespace tollmere
