#pragma once
// The health bar over the character: hidden while health is full, its fill scaled by health, blinking at 0.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}

namespace tollmere {

class PlayerHpController;

class PlayerHPGauge : public engine::Component {
 public:
  static constexpr float BLINK_FADE = 0.14f, BLINK_EVERY = 0.3f;

  engine::Ref<PlayerHpController> playerHpController;
  std::vector<engine::Ref<engine::Image>> hpBarBackgroundImages;
  engine::Ref<engine::Object> hpBarImage;  // a rect scaled along x by health, about its left edge
  engine::Ref<engine::Object> bar;         // what is shown and hidden; this object when unset

  void SetHp(float hp);
  void SetActive();
  void SetDisable();
  void StartBlink();
  void StopBlink();
  bool IsBlinking() const { return isPlayBlink_; }

  void Start() override;

 private:
  engine::Routine Blink();
  engine::Object& Bar() const { return bar ? *bar : GetObject(); }
  void SetBackgrounds(float alpha, float seconds);
  bool isPlayBlink_ = false;
  engine::RoutineHandle blink_;
};

}  // namespace tollmere
