/*
 * Sells a world's upgrades one after another. The controller takes the list from the database and
 * puts its front entry on offer; the merchant publishes that id and reports the completed purchase
 * back. The controller then marks it sold, applies its bonus and schedules the show, whose end
 * fetches the next entry until the list is empty and the merchant is sold out. Calls can nest,
 * since publishing an id may complete a sale at once, so state is set before it is announced. The
 * reveal of the merchant is separate from this loop.
 */
#include "game/merchants/upgrade_merchant.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/worker_dragon_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/merchants/upgrade_complete_sequence_player.h"
#include "game/player/tollmere_player.h"

namespace tollmere {

// The merchant.

void UpgradeMerchant::OnPurchaseComplete() {
  // A second completion of the same offer changes nothing: the flag stays set until
  // SetCurrentUpgrade puts up the next one.
  if (_currentUpgradePurchased || IsSoldOut()) return;
  _currentUpgradePurchased = true;
  // A copy, because a subscriber may put up the next upgrade during the notification and overwrite
  // _currentUpgrade while others still read the reference.
  UpgradeData sold = _currentUpgrade;
  OnUpgradeComplete.OnNext(sold);
  EventBroadcaster::Broadcast(Events::UpgradePurchased{.upgradeData = &_currentUpgrade});
}

void UpgradeMerchant::SetCurrentUpgrade(const UpgradeData& upgrade) {
  _currentUpgrade = upgrade;
  // Cleared before the id goes out: an offer already paid in full completes during the
  // notification, and OnPurchaseComplete would turn it away if the flag were still set.
  _currentUpgradePurchased = false;
  // Forced: the same id again (a sale that failed to save) is a new offer all the same.
  _requirementId.SetAndForceNotify(upgrade.id);
}

void UpgradeMerchant::SetUpgradeDone() { _requirementId = SOLD_OUT; }

void UpgradeMerchant::FetchUpgradeResources(const UpgradeResources& resources) {
  OfferIcon = resources.icon;
  OfferDescriptionKey = resources.shortDescriptionKey;
}

void UpgradeMerchant::Appear() {
  engine::Object& o = GetObject();
  o.SetActive(true);
  EventBroadcaster::Broadcast(Events::PlayFX(appearVFXId, o.Position() + glm::vec3(0, APPEAR_FX_HEIGHT, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, o.Position()));
}

void UpgradeMerchant::Deactivate() { GetObject().SetActive(false); }

// The controller.

void UpgradeMerchantController::Inject(World& world, UpgradeMerchant* merchant,
                                       UpgradeCompleteSequencePlayer& sequencePlayer, TollmerePlayer* player) {
  _worldId = world.id;
  _merchant = merchant;
  _upgradeCompleteSequencePlayer = &sequencePlayer;
  _player = player;
}

void UpgradeMerchantController::Initialize() {
  UpgradeMerchant* merchant = _merchant.Get();
  if (!merchant) return;
  _upgradeMerchantDatabase = DatabaseCenter::Get<UpgradeMerchantDatabase>();
  if (_upgradeMerchantDatabase) _upgrades = _upgradeMerchantDatabase->GetUpgradeDatas(_worldId);
  // Subscribed before the first fetch, since that offer may complete at once when it was paid
  // earlier; its completion would otherwise be missed.
  merchant->OnUpgradeComplete.Subscribe(*this, [this](const UpgradeData& upgrade) { OnUpgradeComplete(upgrade); });
  FetchNextUpgrade();
}

void UpgradeMerchantController::FetchNextUpgrade() {
  UpgradeMerchant* merchant = _merchant.Get();
  if (!merchant) return;
  if (_upgrades.empty()) {
    merchant->SetUpgradeDone();
    return;
  }
  // Copied out and erased before the offer is published, so a nested fetch moves on. With upgrades
  // 4 and 7 listed, 4 goes on offer and only 7 remains; the fetch after 7 finds the list empty and
  // sells out.
  UpgradeData next = _upgrades.front();
  _upgrades.erase(_upgrades.begin());
  if (_upgradeMerchantDatabase)
    if (const UpgradeResources* resources = _upgradeMerchantDatabase->GetUpgradeResources(next.id))
      merchant->FetchUpgradeResources(*resources);
  merchant->SetCurrentUpgrade(next);
}

void UpgradeMerchantController::OnUpgradeComplete(const UpgradeData& upgrade) {
  // The record and the bonus come before the show, so a show waiting its turn holds neither back.
  if (_upgradeMerchantDatabase) _upgradeMerchantDatabase->MarkUpgradeSoldOut(upgrade.id);
  HandleUpgrade(upgrade);
  UpgradeCompleteSequencePlayer* player = _upgradeCompleteSequencePlayer;
  if (!player) {
    FetchNextUpgrade();
    return;
  }
  // Subscribed before scheduling, in case the sequence starts and ends immediately. First makes it
  // a single use: each sale adds its own subscription, and a lasting one would fetch several
  // upgrades after later shows.
  player->OnUpgradeCompleteSequenceDone.First().Subscribe(*this, [this] { FetchNextUpgrade(); });
  MutexSequenceManager::Schedule(MutexSequence([player, upgrade] { player->Play(upgrade); },
                                               player->OnUpgradeCompleteSequenceDone.AsObservable()));
}

void UpgradeMerchantController::HandleUpgrade(const UpgradeData& upgrade) {
  TollmerePlayer* player = _player.Get();
  // The character's upgrades need the player and are skipped without one; the dragons' upgrades go
  // to the database by work place type and need no player.
  switch (upgrade.upgradeType) {
    case UpgradeType::Inventory:
      if (player) player->IncreaseInventoryLevel();
      break;
    case UpgradeType::Speed:
      if (player) player->IncreaseSpeedLevel();
      break;
    case UpgradeType::Weapon:
      if (player) player->IncreaseWeaponLevel();
      break;
    case UpgradeType::Worker:
      if (auto* workers = DatabaseCenter::Get<WorkerDragonDatabase>()) workers->WorkerLevelUp(upgrade.workPlaceType);
      break;
    case UpgradeType::Transporter:
      if (auto* workers = DatabaseCenter::Get<WorkerDragonDatabase>())
        workers->TransporterLevelUp(upgrade.workPlaceType);
      break;
  }
}

// The reveal on the first island.

void UpgradeMerchantRevealSequencePlayer::Inject(World& world, AlphaDragonController* alphaDragonController,
                                                 UpgradeMerchant* merchant,
                                                 GuideCameraController& guideCameraController) {
  _world = world;
  _alphaDragonController = alphaDragonController;
  _upgradeMerchant = merchant;
  _guideCameraController = &guideCameraController;
}

void UpgradeMerchantRevealSequencePlayer::Initialize() {
  UpgradeMerchant* merchant = _upgradeMerchant.Get();
  if (!merchant) return;
  // The callbacks may run long after this method, so they hold a Ref and look the merchant up each
  // time. If reveal_ decides not to wait, neither runs and OnUpgradeMerchantAppear is not raised.
  engine::Ref<UpgradeMerchant> target(merchant);
  reveal_.Start(*this, {FIRST_WORLD, FIRST_LEVEL}, _world.id, _alphaDragonController.Get(), _guideCameraController,
                {&merchant->GetObject(),
                 [target] {
                   if (UpgradeMerchant* m = target.Get()) m->Deactivate();
                 },
                 [this, target] {
                   if (UpgradeMerchant* m = target.Get()) m->Appear();
                   OnUpgradeMerchantAppear.OnNext(engine::Unit{});
                 },
                 "The upgrade merchant"});
}

}  // namespace tollmere
