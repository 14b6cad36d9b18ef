/*
 * On a key press, takes an egg from the manager and hands it to the stock, doing nothing if the
 * stock, the manager or the egg is absent.
 */
#include "game/testers/dragon_egg_stock_tester.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/input/keys.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"

namespace tollmere {

void DragonEggStockTester::Update() {
  if (engine::Engine::Current().Service<engine::KeyInput>().Down(KEY)) StackEgg();
}

void DragonEggStockTester::StackEgg() {
  DragonEggStock* target = stock.Get();
  if (!target || !dragonEggManager_) return;
  DragonEgg* egg = dragonEggManager_->GetEggInstance();
  if (!egg) return;
  // Placed before stacking, so that its way into the stock begins at the tester.
  egg->GetObject().SetPosition(GetObject().Position());
  target->StackEgg(*egg);
}

}  // namespace tollmere
