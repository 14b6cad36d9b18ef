#pragma once
// A field the player types into: a tap gives it the keyboard, typed text goes in at the end, backspace takes the
// last character away and enter lets the keyboard go.
#include "engine/core/ref.h"
#include "engine/input/keys.h"
#include "engine/reactive/subject.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class Text;

class TextField : public PointerTarget {
 public:
  std::string text;
  std::string placeholder;
  size_t maxLength = 64;  // in characters
  Ref<Text> label;        // shows the text, or the placeholder while empty

  bool Focused() const;
  void Focus();
  void Blur();
  void Type(std::string_view typed);
  void Key(int key);
  Observable<std::string> OnSubmit() const { return submits_; }  // enter was pressed, with the text

  void OnRelease(const PointerAt& p) override {
    if (p.over && Interactable()) Focus();
  }
  void LateUpdate() override;
  void OnDisable() override { Blur(); }

 private:
  Subject<std::string> submits_;
};

}  // namespace engine
