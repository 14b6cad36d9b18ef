/*
 * Moves goods from the bag of the player in the zone to the consumer, one per turn of a routine.
 * Entering picks a loop and starts it, leaving stops it, and CanPay is asked again on each turn,
 * so walking only pauses the payments. PayingLoop can pass over to TrashCanLoop, which then runs
 * until the player leaves or enters anew.
 */
#include "game/requirements/consume_controller.h"

#include "game/goods/beacon_player.h"
#include "game/goods/collectable.h"
#include "game/player/player.h"

namespace tollmere {

void ConsumeController::OnEnterBeacon(IBeaconPlayer& player) {
  // An entry without an exit before it replaces the last player: the old loop and subscriptions go
  // before player_ changes.
  loop_.Stop();
  playerWork_.EndWork();
  player_ = &player;
  // The character walks in: it pays once it stops. Another kind of player starts standing.
  auto* character = dynamic_cast<Player*>(&player);
  moving_ = character && character->IsMoving();
  player.OnStartMoving().Subscribe(playerWork_, [this] { moving_ = true; });
  player.OnStopMoving().Subscribe(playerWork_, [this] { moving_ = false; });
  // HasWantedGood reads player_, so it has to be set by now. A trash can with nothing wanted in
  // the bag skips the paying loop and its turn delay.
  trashing_ = isTrashCan && !HasWantedGood();
  loop_ = StartRoutine(trashing_ ? TrashCanLoop() : PayingLoop());
}

void ConsumeController::OnExitBeacon(IBeaconPlayer*) {
  loop_.Stop();
  playerWork_.EndWork();
  player_ = nullptr;
  trashing_ = false;
}

float ConsumeController::CurrentDelay() const {
  // The highest step is tested first: after 9 goods the delay is 0.05 s, after 10 it is 0.03 s and
  // after 20 it is 0.02 s.
  if (counter_ >= LV3_AFTER) return CONSUMING_DELAY_LV3;
  if (counter_ >= LV2_AFTER) return CONSUMING_DELAY_LV2;
  return CONSUMING_DELAY_LV1;
}

// Has to hold before TakeWanted, TakeTopmost or Hand is called: they use the player, the consumer
// and its list unchecked.
bool ConsumeController::CanPay() const {
  return player_ && !moving_ && consumer && consumer->GetRequirements() != nullptr;
}

bool ConsumeController::HasWantedGood() const {
  if (!player_ || !consumer) return false;
  const auto* wanted = consumer->GetRequirements();
  if (!wanted) return false;
  for (const ItemWithAmount& entry : *wanted)
    if (entry.amount > 0 && player_->Inventory().Contains(entry.itemId)) return true;
  return false;
}

Collectable* ConsumeController::TakeWanted() {
  // Copied: paying changes the list.
  std::vector<ItemWithAmount> wanted = *consumer->GetRequirements();
  for (const ItemWithAmount& entry : wanted)
    if (entry.amount > 0 && player_->Inventory().Contains(entry.itemId)) return player_->TakeOutFromBag(entry.itemId);
  return nullptr;
}

Collectable* ConsumeController::TakeTopmost() {
  IInventory& bag = player_->Inventory();
  Collectable* top = bag.Peek();
  return top ? bag.Release(top->Id()) : nullptr;
}

void ConsumeController::Hand(Collectable& good) {
  counter_++;
  consumer->Consume(good);
}

engine::Routine ConsumeController::PayingLoop() {
  counter_ = 0;
  co_await engine::Seconds(CurrentDelay());
  while (true) {
    if (CanPay()) {
      if (Collectable* good = TakeWanted()) {
        Hand(*good);
      } else if (isTrashCan) {
        co_await engine::Seconds(TRASH_CAN_TURN_DELAY);
        trashing_ = true;
        co_await TrashCanLoop();
        co_return;
      }
    }
    co_await engine::Seconds(CurrentDelay());
  }
}

engine::Routine ConsumeController::TrashCanLoop() {
  // The pace starts over: after 25 wanted goods the first one taken here waits 0.05 s again.
  counter_ = 0;
  co_await engine::Seconds(CurrentDelay());
  while (true) {
    if (CanPay())
      if (Collectable* good = TakeTopmost()) Hand(*good);
    co_await engine::Seconds(CurrentDelay());
  }
}

}  // namespace tollmere
