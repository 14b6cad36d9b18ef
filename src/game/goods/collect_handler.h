#pragma once
// The gate in front of an inventory that receives harvested goods: it accepts or refuses a good, keeps room for
// goods still on their way, and hands them over after a short delay.
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"
#include "game/goods/inventory.h"

namespace tollmere {

class Collectable;

class CollectHandler : public engine::Component {
 public:
  static constexpr float DEFAULT_COLLECT_DELAY = 0.7f;
  float collectDelay = DEFAULT_COLLECT_DELAY;

  void SetInventory(IInventory& inventory) { inventory_ = &inventory; }
  IInventory* Inventory() const { return inventory_; }
  bool IsInventoryFull() const;  // counting reserved goods
  int ReservedCount() const { return int(buffered_.size()); }

  bool Collect(Collectable& good);           // into the inventory at once
  bool CollectWithDelay(Collectable& good);  // reserved now, in the inventory after collectDelay
  void NoticeInventoryFull() { onInventoryFull_.OnNext(); }

  engine::Observable<Collectable*> OnCollected() const { return onCollected_; }
  engine::Observable<> OnInventoryFull() const { return onInventoryFull_; }

  void OnDestroy() override;

 private:
  bool Refuse(Collectable& good);
  engine::Routine Deliver(Collectable* good);

  IInventory* inventory_ = nullptr;
  std::unordered_set<Collectable*> buffered_;
  engine::Subject<Collectable*> onCollected_;
  engine::Subject<> onInventoryFull_;
};

}  // namespace tollmere
