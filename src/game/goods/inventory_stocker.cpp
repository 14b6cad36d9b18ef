/*
 * Feeds one kind of good from the player's bag into a stock: standing still in the zone starts
 * StockLoop, and moving or leaving stops it.
 */
#include "game/goods/inventory_stocker.h"

#include "game/goods/beacon_player.h"
#include "game/goods/collectable.h"

namespace tollmere {

void InventoryStocker::OnEnterBeacon(IBeaconPlayer& player) {
  compositeDisposable_.EndWork();  // an entry never doubles the subscriptions
  player_ = &player;
  player.OnStopMoving().Subscribe(compositeDisposable_, [this] { StartStocking(); });
  player.OnStartMoving().Subscribe(compositeDisposable_, [this] { stockCoroutine_.Stop(); });
}

void InventoryStocker::OnExitBeacon(IBeaconPlayer*) {
  stockCoroutine_.Stop();
  player_ = nullptr;
  compositeDisposable_.EndWork();
}

void InventoryStocker::StartStocking() {
  stockCoroutine_.Stop();
  stockCoroutine_ = StartRoutine(StockLoop());
}

bool InventoryStocker::MoveOne() {
  // Both ends are checked before a good leaves the bag, so none is taken out with nowhere to go.
  if (!player_ || !inventory_) return false;
  Collectable* good = player_->TakeOutFromBag(targetCollectable);
  if (!good) return false;
  inventory_->Stock(*good);
  return true;
}

engine::Routine InventoryStocker::StockLoop() {
  // Finding no matching good does not end the loop; it tries again after each wait.
  while (player_) {
    if (collectionDelay <= 0)
      while (MoveOne()) {
      }
    else
      MoveOne();
    co_await engine::Seconds(collectionDelay);
  }
}

}  // namespace tollmere
