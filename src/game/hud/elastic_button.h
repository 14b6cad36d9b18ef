#pragma once
// The sound of a screen button: each press that clicks it plays the button sound. The shrink while held and the
// spring back are the engine button's own.
#include "engine/core/component.h"

namespace tollmere {

class ElasticButton : public engine::Component {
 public:
  static constexpr int BUTTON_SFX_ID = 18;
  bool isPlaySound = true;
  int sfxId = BUTTON_SFX_ID;

  void Start() override;
};

}  // namespace tollmere
