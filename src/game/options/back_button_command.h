#pragma once
// A screen's back command: listed with the back button's daemon while the bound bool (the screen is open) is
// true, taken off when it turns false or the component goes. The back key itself does nothing in this game, so
// nothing invokes it but a direct call.
#include <functional>

#include "engine/core/component.h"

namespace tollmere {

class BackButtonCommand : public engine::Component {
 public:
  std::function<void()> command;  // none: Invoke does nothing

  void SetValue(bool open);
  void Invoke() const {
    if (command) command();
  }
  void OnDestroy() override;

 private:
  bool listed_ = false;
};

}  // namespace tollmere
