#pragma once
// Carries the golden axe's state to the work place on the same object (the fruit farm or the pig barn).
#include "engine/core/component.h"
#include "engine/di/injectable.h"

namespace tollmere {

class GoldenAxeController;
class IGoldenAxeHandler;

class GoldenAxeListener : public engine::Component, public engine::Injectable<GoldenAxeListener> {
 public:
  void Inject(GoldenAxeController* controller) { controller_ = controller; }
  void Start() override;

 private:
  GoldenAxeController* controller_ = nullptr;  // lives in the system container, longer than the island
};

}  // namespace tollmere
