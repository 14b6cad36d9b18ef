/*
 * Admits goods to an inventory through one refusal test, either at once or after a delay during
 * which the good waits in a reserved set. That set counts toward fullness, so room promised to a
 * good on its way is not promised again. A refused good starts its own recycle timer, and goods
 * still reserved at destruction are told to shrink away.
 */
#include "game/goods/collect_handler.h"

#include <vector>

#include "engine/core/object.h"
#include "game/goods/collectable.h"

namespace tollmere {

bool CollectHandler::IsInventoryFull() const {
  // Without an inventory the answer is full, so Collect may dereference the pointer once Refuse
  // has returned false.
  return !inventory_ || inventory_->IsFullIncludingBuffer(ReservedCount());
}

bool CollectHandler::Refuse(Collectable& good) {
  if (!buffered_.contains(&good) && !IsInventoryFull()) return false;
  good.StartRecycleSelfTimer();
  onInventoryFull_.OnNext();
  return true;
}

bool CollectHandler::Collect(Collectable& good) {
  if (Refuse(good)) return false;
  inventory_->Stock(good);
  onCollected_.OnNext(&good);
  return true;
}

bool CollectHandler::CollectWithDelay(Collectable& good) {
  if (Refuse(good)) return false;
  good.SetCollectableByTrigger(false);
  buffered_.insert(&good);
  StartRoutine(Deliver(&good));
  onCollected_.OnNext(&good);
  return true;
}

engine::Routine CollectHandler::Deliver(Collectable* good) {
  co_await engine::Seconds(collectDelay);
  // The reservation already counted it: no second look at fullness.
  buffered_.erase(good);
  if (inventory_) inventory_->Stock(*good);
}

void CollectHandler::OnDestroy() {
  std::vector<Collectable*> reserved(buffered_.begin(), buffered_.end());
  buffered_.clear();
  for (Collectable* good : reserved)
    if (!good->GetObject().Destroying()) good->RecycleSelf();
}

}  // namespace tollmere
