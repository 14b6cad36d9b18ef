#pragma once
// Carries the held infinite bag into the player's bag: an infinite bag never counts as full.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/goods/aligned_stock.h"

namespace tollmere {

class InfiniteBagController;

class PlayerInfiniteBagSetter : public engine::Component, public engine::Injectable<PlayerInfiniteBagSetter> {
 public:
  engine::Ref<AlignedStock> bag;

  void Inject(InfiniteBagController& controller);
};

}  // namespace tollmere
