/*
 * Turns the player's stored levels into working values and announces what the bag takes in. A
 * level feeds the adapter's table value into a buffable status, and the status's reactive value
 * drives the mover or the stock, so a level step and a buff reach their target by one path; the
 * weapon level goes straight to the attack controller. Inject has to come before Initialize, since
 * the adapter supplies the numbers.
 */
#include "game/player/tollmere_player.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable.h"
#include "game/goods/inventory_database_linker.h"
#include "game/player/player_data_adapter.h"
#include "game/player/fishing_controller.h"
#include "game/player/player_attack_controller.h"
#include "game/player/player_mover.h"

namespace tollmere {

void TollmerePlayer::Inject(IPlayerDataAdapter& playerDataAdapter) { playerDataAdapter_ = &playerDataAdapter; }

void TollmerePlayer::Initialize() {
  if (initialized_) return;  // a second start would tie every value twice
  if (!playerDataAdapter_) {
    engine::Log::Error("The player has no level source; it keeps its starting values");
    return;
  }
  // Set only after the adapter check, so a call that came too early can be repeated once Inject
  // has run.
  initialized_ = true;
  // Fetched before InitializeLevels, whose speed subscription uses it. On an object without a
  // mover the speed still changes but is passed to nobody.
  playerMover_ = GetObject().Get<PlayerMover>();
  InitializeLevels();
  InitializeCollectHandler();
  if (linkedInventory) InventoryDatabaseLinker::LinkDatabase(*linkedInventory, IdGenerator::Stock::Player());
}

void TollmerePlayer::InitializeCollectHandler() {
  CollectHandler* intake = collectHandler.Get();
  if (!intake) return;
  intake->OnCollected().Subscribe(*this, [this](Collectable* good) {
    if (!good) return;
    EventBroadcaster::Broadcast(Events::PlayerCollected{good->Id()});
    // Checked after each good taken in, so the event goes out with the good that fills the bag.
    // The refusal below is a separate case and only shows the sign.
    if (collectHandler && collectHandler->IsInventoryFull()) EventBroadcaster::Broadcast(Events::PlayerInventoryFull{});
  });
  intake->OnInventoryFull().Subscribe(*this, [this] {
    glm::vec3 above = GetObject().Position() + glm::vec3(0, FULL_SIGN_HEIGHT, 0);
    EventBroadcaster::Broadcast(Events::PlayFX(fullVFXId, above));
  });
}

void TollmerePlayer::InitializeLevels() {
  IPlayerDataAdapter& levels = *playerDataAdapter_;
  // The levels are read before anything subscribes, so the ties below start from the stored levels
  // and not from 0.
  SpeedLevel = levels.GetSpeedLevel();
  InventoryLevel = levels.GetInventoryLevel();
  WeaponLevel = levels.GetWeaponLevel();

  SpeedLevel.Subscribe(*this, [this](int level) {
    speed_.SetOriginalValue(playerDataAdapter_->GetPowerValueFloat(PlayerPowerType::Speed, level));
  });
  speed_.ReactiveValue().Subscribe(*this, [this](float speed) {
    if (playerMover_) playerMover_->SetMoveSpeed(speed);
  });
  InventoryLevel.Subscribe(*this, [this](int level) {
    bagCapacity_.SetOriginalValue(playerDataAdapter_->GetPowerValueInt(PlayerPowerType::Inventory, level));
  });
  bagCapacity_.ReactiveValue().Subscribe(*this, [this](int capacity) {
    if (bagStock) bagStock->SetCapacity(capacity);
  });
  // A bag level bought with a video changes no level here; the database's signal brings it.
  if (auto* status = DatabaseCenter::Get<PlayerStatusDatabase>())
    status->OnLevelChangeSubject().Subscribe(GetObject(), [this] {
      // Asks the adapter for the level, because InventoryLevel still holds the old number on this
      // path.
      bagCapacity_.SetOriginalValue(
          playerDataAdapter_->GetPowerValueInt(PlayerPowerType::Inventory, playerDataAdapter_->GetInventoryLevel()));
    });
  WeaponLevel.Subscribe(*this, [this](int level) {
    if (attackController) attackController->SelectWeapon(level);
  });
  // Fishing takes the same time at every level.
  fishingTime_.SetOriginalValue(playerDataAdapter_->GetPowerValueFloat(PlayerPowerType::FishingTime, 0));
  fishingTime_.ReactiveValue().Subscribe(*this, [this](float seconds) {
    if (fishingController) fishingController->SetFishingTime(seconds);
  });
}

// The adapter raises the level and returns it; writing it to the property sends it on through the
// subscriptions. Without an adapter the call does nothing. The next two methods work the same way.
void TollmerePlayer::IncreaseSpeedLevel() {
  if (playerDataAdapter_) SpeedLevel = playerDataAdapter_->IncreaseSpeedLevel();
}
void TollmerePlayer::IncreaseInventoryLevel() {
  if (playerDataAdapter_) InventoryLevel = playerDataAdapter_->IncreaseInventoryLevel();
}
void TollmerePlayer::IncreaseWeaponLevel() {
  if (playerDataAdapter_) WeaponLevel = playerDataAdapter_->IncreaseWeaponLevel();
}

// Buffs go to the status and not to the level: a level gained while one runs replaces only the
// original value beneath it.
void TollmerePlayer::GiveInventoryBuff(std::shared_ptr<const Buff<int>> buff) { bagCapacity_.AddBuff(std::move(buff)); }
void TollmerePlayer::RemoveInventoryBuff(const std::shared_ptr<const Buff<int>>& buff) {
  bagCapacity_.RemoveBuff(buff);
}
void TollmerePlayer::GiveSpeedBuff(std::shared_ptr<const Buff<float>> buff) { speed_.AddBuff(std::move(buff)); }
void TollmerePlayer::RemoveSpeedBuff(const std::shared_ptr<const Buff<float>>& buff) { speed_.RemoveBuff(buff); }

}  // namespace tollmere
