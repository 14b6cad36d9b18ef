#pragma once
// Carries the held golden axe into the golden-axe handler on its own object (the fruit farm, the pig barn).
#include "engine/core/component.h"
#include "engine/di/injectable.h"

namespace tollmere {

class GoldenAxeController;

class GoldenAxeListener : public engine::Component, public engine::Injectable<GoldenAxeListener> {
 public:
  void Inject(GoldenAxeController& controller);
};

}  // namespace tollmere
