#pragma once
// A button: pressed and released over it, it clicks. While held it shrinks a little, and springs back when let go.
#include "engine/reactive/subject.h"
#include "engine/ui/pointer_target.h"

namespace engine {

struct ButtonSettings {
  static constexpr float PRESSED_SCALE = 0.9f;
  static constexpr float PRESS_SPEED = 18;  // how fast the scale follows, per second
  float pressedScale = PRESSED_SCALE;
};

class Button : public PointerTarget {
 public:
  explicit Button(ButtonSettings settings = {}) : settings(settings) {}
  ButtonSettings settings;
  // Each click, as a stream: button.OnClick().Subscribe(*this, [this] { Open(); }).
  Observable<Unit> OnClick() const { return clicks_; }
  void Click();  // as if tapped (the playtester, the keyboard)
  bool Pressed() const { return pressed_ && over_; }

  void OnPress(const PointerAt& p) override;
  void OnDrag(const PointerAt& p) override { over_ = p.over; }
  void OnRelease(const PointerAt& p) override;
  void OnCancel() override { pressed_ = false; }
  void Update() override;
  void OnDisable() override;

 protected:
  virtual void Clicked() {}

 private:
  Subject<Unit> clicks_;
  bool pressed_ = false, over_ = false;
};

}  // namespace engine
