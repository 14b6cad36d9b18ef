#pragma once
// Key Q: the egg the alpha dragon holds leaves it and flies in an arc onto its egg point.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class AlphaDragonEggUnloader : public engine::Component {
 public:
  static constexpr int KEY = 'q';
  static constexpr float FLIGHT_SECONDS = 0.5f;
  static constexpr float ARC_HEIGHT = 3;

  // Set on the scene object.
  engine::Ref<engine::Object> alphaDragonEgg;
  engine::Ref<engine::Object> eggPoint;

  void Update() override;
  void Unload();
};

}  // namespace tollmere
