#pragma once
// A switch on screen that shows or hides a dragon, hidden until first switched on.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class Toggle;
}

namespace tollmere {

class DragonSelector : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Object> dragonObject;
  void Start() override;
};

}  // namespace tollmere
