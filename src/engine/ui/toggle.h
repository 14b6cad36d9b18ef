#pragma once
// A switch: each click flips it. Its mark (a child object) shows while it is on.
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace engine {

class Object;

class Toggle : public Button {
 public:
  explicit Toggle(bool on = false) : on_(on) {}
  Ref<Object> mark;
  bool IsOn() const { return on_; }
  void SetOn(bool on);  // tells the change handlers only when it changes
  Observable<bool> OnChanged() const { return changes_; }
  void Start() override;

 protected:
  void Clicked() override { SetOn(!on_); }

 private:
  void ShowMark();
  Subject<bool> changes_;
  bool on_;
};

}  // namespace engine
