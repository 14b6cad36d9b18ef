#pragma once
// The showcase island's egg merchant: he never runs out. Each sale hands over its eggs one after the other and
// offers the next at once; nothing is counted against a limit, shown as a notice or saved.
#include <climits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "game/merchants/merchant.h"

namespace tollmere {

class DragonEggManager;
class DragonEggStock;

class EggMerchant_Ad : public engine::Component, public engine::Injectable<EggMerchant_Ad>, public IMerchant {
 public:
  static constexpr float EGG_GAP = 0.1f;  // seconds between the eggs of one sale
  static constexpr float EGG_APPEAR_HEIGHT = 1;

  // Set on the scene object.
  engine::Ref<DragonEggStock> eggStock;
  int eggPerPurchase = 1;

  void Inject(DragonEggManager* dragonEggManager) { _dragonEggManager = dragonEggManager; }
  void Initialize();

  engine::ReadOnlyProperty<int> RequirementId() const override { return _requirementId.ReadOnly(); }
  void OnPurchaseComplete() override;
  // Hands over one sale's eggs without counting a sale.
  void GiveEgg();
  int PurchaseCount() const { return _eggPurchaseCount; }
  int PurchaseMax() const { return _purchaseMax; }

 private:
  engine::Routine GiveEggs(bool count);
  void GiveOne();

  engine::Property<int> _requirementId{SOLD_OUT};
  int _purchaseMax = 0;
  int _eggPurchaseCount = 0;
  DragonEggManager* _dragonEggManager = nullptr;
};

}  // namespace tollmere
