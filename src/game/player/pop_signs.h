#pragma once
// Signs that pop in and out over the world: the warning above the character during an invasion's intro, and
// any world-space sign (a merchant's sold-out sign).
#include "engine/core/component.h"

namespace tollmere {

class PlayerWarningSign : public engine::Component {
 public:
  static constexpr float POP_TIME = 0.35f;
  void Awake() override;  // starts hidden, at scale 0
  void Show();
  void Hide();

 private:
  bool showing_ = false;
};

class WorldPopUI : public engine::Component {
 public:
  static constexpr float POP_TIME = 0.5f;
  void PopUp();
  void Hide();
};

}  // namespace tollmere
