#pragma once
// The health bar over a monster: its fill follows the health left; shown from the spawn, gone at the fall.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class Monster;

class MonsterHPGauge : public engine::Component {
 public:
  engine::Ref<Monster> monster;
  engine::Ref<engine::Object> hpBarImage;  // scaled along x by health, about its left edge
  engine::Ref<engine::Object> bar;         // what is shown and hidden

  // Each life listens anew: a pooled monster's listeners end when it goes back to the pool.
  void OnEnable() override;
  // The bar keeps facing the camera however the monster turns.
  void LateUpdate() override;
};

}  // namespace tollmere
