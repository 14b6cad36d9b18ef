/*
 * Sells eggs without a limit: a sale and a free handover run the same routine, and only the sale
 * moves the purchase number on.
 */
#include "game/merchants/egg_merchant_ad.h"

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/core/object.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/data/id_generator.h"

namespace tollmere {

void EggMerchant_Ad::Initialize() {
  _purchaseMax = INT_MAX;
  _eggPurchaseCount = 0;
  _requirementId = static_cast<int>(IdGenerator::Req::EggPurchase(1));
}

void EggMerchant_Ad::OnPurchaseComplete() { StartRoutine(GiveEggs(true)); }

void EggMerchant_Ad::GiveEgg() { StartRoutine(GiveEggs(false)); }

// The count and the next id change only after the last egg's gap. With eggPerPurchase at 3, the
// eggs come at about 0, 0.1 and 0.2 seconds and the id moves on at about 0.3.
engine::Routine EggMerchant_Ad::GiveEggs(bool count) {
  for (int i = 0; i < eggPerPurchase; i++) {
    GiveOne();
    co_await engine::Seconds(EGG_GAP);
  }
  if (!count) co_return;
  _eggPurchaseCount++;
  _requirementId = static_cast<int>(IdGenerator::Req::EggPurchase(_eggPurchaseCount + 1));
}

void EggMerchant_Ad::GiveOne() {
  DragonEgg* egg = _dragonEggManager ? _dragonEggManager->GetEggInstance() : nullptr;
  if (!egg) {
    engine::Log::Error("The egg merchant has no egg to give");
    return;
  }
  egg->GetObject().SetPosition(GetObject().Position() + glm::vec3(0, EGG_APPEAR_HEIGHT, 0));
  if (auto* stock = eggStock.Get()) stock->StackEgg(*egg);
}

}  // namespace tollmere
