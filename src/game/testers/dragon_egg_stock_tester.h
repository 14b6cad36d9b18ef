#pragma once
// Key A: a new egg appears where the tester stands and flies into its egg stock, as a level's eggs do.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace tollmere {

class DragonEggManager;
class DragonEggStock;

class DragonEggStockTester : public engine::Component, public engine::Injectable<DragonEggStockTester> {
 public:
  static constexpr int KEY = 'a';

  // Set on the scene object.
  engine::Ref<DragonEggStock> stock;

  void Inject(DragonEggManager& dragonEggManager) { dragonEggManager_ = &dragonEggManager; }
  void Update() override;
  void StackEgg();

 private:
  DragonEggManager* dragonEggManager_ = nullptr;
};

}  // namespace tollmere
