#pragma once
// Screen pieces kept clear of the ad banner at the screen's bottom. The game shows no banner and the banner's
// height counts as nothing (GetBannerY), so such a piece stays where it was placed; it still follows the ad
// layer's banner state, so a real banner needs only its height here.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace tollmere {

class BannerBottomUI : public engine::Component {
 public:
  static float GetBannerY() { return 0; }

  void Awake() override;
  void OnEnable() override;
  bool Listening() const { return listening_; }
  bool Raised() const { return raised_; }

 private:
  void SetRaised(bool raised);

  glm::vec3 defaultPosition_{0};
  bool raised_ = false, listening_ = false;
};

// Switches a canvas on and off with a bound bool.
class CanvasSetter : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;
  void SetValue(bool on) {
    if (auto* c = canvas.Get()) c->SetEnabled(on);
  }
};

}  // namespace tollmere
