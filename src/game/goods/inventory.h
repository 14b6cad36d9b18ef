#pragma once
// The one contract for everything that holds goods: the bag, work-place stocks, the head-start stock, transporter
// and pet bags, loose piles. An inventory holds live goods in an order; goods are never counted as numbers.
#include <vector>

#include "engine/reactive/subject.h"

namespace tollmere {

class Collectable;

class IInventory {
 public:
  virtual ~IInventory() = default;

  // Someone is drawing goods from it right now; transporters leave such a stock alone.
  virtual bool IsMonopolized() const = 0;
  virtual void SetMonopolized(bool monopolized) = 0;
  // After every change of content or capacity; completes when the inventory goes.
  virtual engine::Observable<> OnInventoryUpdated() const = 0;

  virtual void Stock(Collectable& good) = 0;  // taken with its animated arrival
  virtual void Load(Collectable& good) = 0;   // taken at once (saved contents, filling at start)
  virtual bool Contains(int collectableId) const = 0;
  virtual void Drop() = 0;                                 // gives up every held good
  virtual Collectable* Peek() const = 0;                   // the good that is next to go
  virtual Collectable* Release(int collectableId) = 0;     // removes and hands over one good of this id
  virtual bool IsFull() const = 0;
  virtual bool IsFullIncludingBuffer(int bufferCount) const = 0;  // counting goods still on their way
  virtual const std::vector<Collectable*>& GetInventory() const = 0;
};

// Whatever carries a bag (the player).
class IInventoryProvider {
 public:
  virtual ~IInventoryProvider() = default;
  virtual IInventory& Inventory() = 0;
};

}  // namespace tollmere
