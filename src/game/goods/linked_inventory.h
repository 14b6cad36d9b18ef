#pragma once
// Several inventories as one: the bag is the player's own stock followed by the stocks of the pets. Goods enter
// the first members first; peeking and releasing start from the last.
#include <vector>

#include "engine/core/component.h"
#include "engine/reactive/subscription.h"
#include "game/goods/inventory.h"

namespace tollmere {

class LinkedInventory : public engine::Component, public IInventory {
 public:
  ~LinkedInventory() override;

  void AddInventory(IInventory& inventory);
  void RemoveInventory(IInventory& inventory);
  const std::vector<IInventory*>& Members() const { return inventories_; }
  int GetCollectableCount(int collectableId) const;

  bool IsMonopolized() const override { return isMonopolized_; }
  void SetMonopolized(bool monopolized) override { isMonopolized_ = monopolized; }
  engine::Observable<> OnInventoryUpdated() const override { return onInventoryUpdated_; }

  void Stock(Collectable& good) override;
  void Load(Collectable& good) override;  // with every member full the good shrinks away
  bool Contains(int collectableId) const override;
  void Drop() override;
  Collectable* Peek() const override;
  Collectable* Release(int collectableId) override;
  bool IsFull() const override;
  bool IsFullIncludingBuffer(int bufferCount) const override;
  // One member: its own list. More: all goods, member by member.
  const std::vector<Collectable*>& GetInventory() const override;

  void OnDestroy() override { onInventoryUpdated_.OnCompleted(); }

 private:
  IInventory* FirstWithRoom() const;
  struct Member {
    IInventory* inventory;
    engine::Subscription forward;
  };
  std::vector<IInventory*> inventories_;
  std::vector<Member> subscriptions_;
  mutable std::vector<Collectable*> joined_;
  engine::Subject<> onInventoryUpdated_;
  bool isMonopolized_ = false;
};

}  // namespace tollmere
