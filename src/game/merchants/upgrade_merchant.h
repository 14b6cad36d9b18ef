#pragma once
// The upgrade merchant: one offer at a time of the upgrades of the worlds reached so far (a bigger bag, faster
// running, a better weapon, stronger workers or transporters of one work-place kind), each paid like any
// requirement under the upgrade's own id. A sale is applied at once and remembered; its result sequence plays,
// and only then is the next offer shown. On the first island he appears after the alpha dragon first evolves.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/foundation/data/world.h"
#include "game/merchants/merchant.h"
#include "game/merchants/merchant_reveal.h"

namespace tollmere {

class AlphaDragonController;
class GuideCameraController;
class TollmerePlayer;
class UpgradeCompleteSequencePlayer;
class WorkerDragonDatabase;

class UpgradeMerchant : public engine::Component, public IMerchant {
 public:
  static constexpr float APPEAR_FX_HEIGHT = 1;

  engine::Subject<UpgradeData> OnUpgradeComplete;  // once per sold offer

  // Set on the scene object.
  int appearVFXId = 0;
  int appearSFXId = -1;

  // What the stall shows of the offer: its icon and its short description's text key.
  engine::Property<std::string> OfferIcon;
  engine::Property<std::string> OfferDescriptionKey;

  engine::ReadOnlyProperty<int> RequirementId() const override { return _requirementId.ReadOnly(); }
  void OnPurchaseComplete() override;
  bool IsSoldOut() const { return _requirementId.Value() == SOLD_OUT; }
  const UpgradeData& CurrentUpgrade() const { return _currentUpgrade; }

  void SetCurrentUpgrade(const UpgradeData& upgrade);
  void SetUpgradeDone();
  void FetchUpgradeResources(const UpgradeResources& resources);
  void Appear();
  void Deactivate();

 private:
  engine::Property<int> _requirementId{SOLD_OUT};
  UpgradeData _currentUpgrade;
  bool _currentUpgradePurchased = false;
};

// Offers the upgrades in order, applies each one sold and waits for its result sequence before the next.
class UpgradeMerchantController : public engine::Lifetime {
 public:
  void Inject(World& world, UpgradeMerchant* merchant, UpgradeCompleteSequencePlayer& sequencePlayer,
              TollmerePlayer* player);
  void Initialize();
  void FetchNextUpgrade();
  void HandleUpgrade(const UpgradeData& upgrade);
  const std::vector<UpgradeData>& Upgrades() const { return _upgrades; }

 private:
  void OnUpgradeComplete(const UpgradeData& upgrade);

  UpgradeMerchantDatabase* _upgradeMerchantDatabase = nullptr;
  engine::Ref<UpgradeMerchant> _merchant;
  UpgradeCompleteSequencePlayer* _upgradeCompleteSequencePlayer = nullptr;
  int _worldId = 1;
  std::vector<UpgradeData> _upgrades;
  engine::Ref<TollmerePlayer> _player;
};

// On the first island the merchant waits, hidden, for the alpha dragon's first evolution, and is then shown
// under the guide camera.
class UpgradeMerchantRevealSequencePlayer : public engine::Lifetime {
 public:
  static constexpr int FIRST_WORLD = 1;
  static constexpr int FIRST_LEVEL = 1;
  static constexpr int FRAMES_AFTER_EVOLUTION = MerchantReveal::FRAMES_AFTER_EVOLUTION;
  static constexpr float GUIDE_MOVE_TIME = MerchantReveal::GUIDE_MOVE_TIME;

  engine::Subject<engine::Unit> OnUpgradeMerchantAppear;

  void Inject(World& world, AlphaDragonController* alphaDragonController, UpgradeMerchant* merchant,
              GuideCameraController& guideCameraController);
  void Initialize();
  bool Waiting() const { return reveal_.Waiting(); }

 private:

  World _world;
  engine::Ref<AlphaDragonController> _alphaDragonController;
  engine::Ref<UpgradeMerchant> _upgradeMerchant;
  GuideCameraController* _guideCameraController = nullptr;
  MerchantReveal reveal_;
};

}  // namespace tollmere
