#pragma once
// The spot where an egg is set down to become the alpha dragon: the egg settles on the spot, bursts, and the
// dragon that was hidden there appears.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/eggs/egg_containers.h"

namespace tollmere {

class Beacon;

class AlphaDragonEggPlace : public engine::Component, public IEggPlace {
 public:
  static constexpr float TURN_TIME = 0.3f, MOVE_TIME = 0.5f;

  engine::Ref<engine::Object> alphaDragonGameObject;
  engine::Ref<engine::Object> targetPoint;  // the own object when unset
  int eggPlacedVFXId = -1;
  engine::Ref<Beacon> beacon;

  // One egg makes the dragon: once it is on its way the spot takes no other.
  bool CanPlaceEgg() const override { return !placed_; }
  void PlaceEgg(DragonEgg& egg) override;
  void Start() override;  // the dragon is hidden from the first frame

 private:
  void Settled(engine::Ref<DragonEgg> egg);
  bool placed_ = false;
};

}  // namespace tollmere
