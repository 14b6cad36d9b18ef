/*
 * Draws goods one by one from a stock into the player's bag. Entering the zone only subscribes to
 * the player's movement; standing still starts CollectLoop and marks the stock monopolized, and
 * moving or leaving clears the mark. The loop counts its goods locally, so each new stop begins at
 * the slow pace again.
 */
#include "game/goods/inventory_collector.h"

#include "engine/core/engine.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/beacon_player.h"
#include "game/goods/collectable.h"

namespace tollmere {

void InventoryCollector::Awake() {
  if (findInventorySelf && !inventory_) inventory_ = GetObject().GetInParent<IInventory>();
  if (collectRandomly)
    if (auto* database = DatabaseCenter::Get<CollectableDatabase>()) collectableIds_ = database->GetCollectableIds();
}

void InventoryCollector::OnEnterBeacon(IBeaconPlayer& player) {
  playerCollectingSubscriptions_.EndWork();  // an entry never doubles the subscriptions
  player_ = &player;
  player.OnStopMoving().Subscribe(playerCollectingSubscriptions_, [this] { StartCollecting(); });
  player.OnStartMoving().Subscribe(playerCollectingSubscriptions_, [this] { StopCollecting(); });
}

void InventoryCollector::OnExitBeacon(IBeaconPlayer*) {
  playerCollectingSubscriptions_.EndWork();
  // A loop still waiting ends through this: its next pass finds no player and returns.
  player_ = nullptr;
  if (inventory_) inventory_->SetMonopolized(false);
}

void InventoryCollector::StartCollecting() {
  collectCoroutine_.Stop();
  if (inventory_) inventory_->SetMonopolized(true);
  collectCoroutine_ = StartRoutine(CollectLoop());
}

void InventoryCollector::StopCollecting() {
  collectCoroutine_.Stop();
  if (inventory_) inventory_->SetMonopolized(false);
}

// The caller must make sure that there is an inventory with a good to peek at. The random draw is
// among kinds, not goods: with nine of one kind and one of another, each kind has an even chance.
// -1 means that no known kind is held.
int InventoryCollector::ChooseId() const {
  if (!collectRandomly) return inventory_->Peek()->Id();
  std::vector<int> held;
  for (int id : collectableIds_)
    if (inventory_->Contains(id)) held.push_back(id);
  if (held.empty()) return -1;
  return held[size_t(engine::Engine::Current().random.Range(0, int(held.size())))];
}

engine::Routine InventoryCollector::CollectLoop() {
  int counter = 0;
  float interval = collectionDelay;
  while (true) {
    if (!player_ || !inventory_ || player_->IsBagFull()) {
      // The notice needs goods left to take; a full bag at an empty stock ends the loop quietly.
      if (player_ && inventory_ && inventory_->Peek()) player_->NoticeInventoryFull();
      if (inventory_) inventory_->SetMonopolized(false);
      co_return;
    }
    // An empty stock does not end the loop, so goods that arrive later are still taken.
    if (inventory_->Peek()) {
      int id = ChooseId();
      if (id >= 0 && inventory_->Contains(id))
        if (Collectable* good = inventory_->Release(id)) {
          player_->Collect(*good);
          if (++counter >= SLOW_GOODS) interval = collectionDelay * 0.5f;
        }
    }
    co_await engine::Seconds(interval);
  }
}

}  // namespace tollmere
