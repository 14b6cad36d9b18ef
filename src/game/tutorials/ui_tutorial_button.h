#pragma once
// A highlight on one screen button: a dark overlay with a hole round the button fades in, and the button's first
// press takes it away (the press still does what the button does). A highlight whose button stops being shown or
// pressable ends by itself, so the overlay can never shut the player out of the screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
struct CanvasGroup;
class CutOut;
}  // namespace engine

namespace tollmere {

class UITutorial_Button : public engine::Component {
 public:
  static constexpr float FADE_IN_TIME = 1;

  // Set on the template.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CutOut> unmask;

  // At the button's first press.
  engine::Subject<engine::Unit> OnTutorialComplete;
  // Once, at that press or when the highlight ends without one.
  engine::Subject<engine::Unit> OnTutorialEnd;

  void StartTutorial(engine::Button& button);
  bool Ended() const { return ended_; }
  engine::Button* Target() const { return button_.Get(); }
  void LateUpdate() override;

 private:
  void End(bool pressed);
  engine::Ref<engine::Button> button_;
  engine::Tween fade_;
  bool started_ = false, ended_ = false;
};

}  // namespace tollmere
