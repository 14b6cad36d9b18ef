#pragma once
// During a monster invasion the character keeps out of zones, eggs and ponds, and stops fishing.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace tollmere {

class AbstractFishingController;

class PlayerDefendModeHandler : public engine::Component {
 public:
  engine::Ref<engine::Collider> interactionCollider;
  engine::Ref<AbstractFishingController> fishingController;
  void Start() override;
};

}  // namespace tollmere
