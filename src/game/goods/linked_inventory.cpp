/*
 * Presents several inventories as one. Goods enter the first member with room and are taken from
 * the last member that has them, so the chain fills from the front and empties from the back.
 * Members are borrowed, not owned; their updates are forwarded to the chain's own stream, and a
 * member whose stream completes is removed.
 */
#include "game/goods/linked_inventory.h"

#include <algorithm>

#include "game/goods/collectable.h"

namespace tollmere {

// Completion tells followers, such as a database link, to finish while the member list still
// exists.
LinkedInventory::~LinkedInventory() { onInventoryUpdated_.OnCompleted(); }

void LinkedInventory::AddInventory(IInventory& inventory) {
  inventories_.push_back(&inventory);
  IInventory* added = &inventory;
  // A member that goes (a pet's stock) completes its stream: it leaves the chain then.
  auto forward = inventory.OnInventoryUpdated().Subscribe(
      *this, [this] { onInventoryUpdated_.OnNext(); }, [this, added] { RemoveInventory(*added); });
  subscriptions_.push_back({&inventory, forward});
  onInventoryUpdated_.OnNext();
}

void LinkedInventory::RemoveInventory(IInventory& inventory) {
  auto member = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                             [&](const Member& m) { return m.inventory == &inventory; });
  // Removal can come from a caller or from the member's own completion; for an inventory that is
  // not in the chain it does nothing and sends no update.
  if (member == subscriptions_.end()) return;
  member->forward.Dispose();
  subscriptions_.erase(member);
  std::erase(inventories_, &inventory);
  onInventoryUpdated_.OnNext();
}

int LinkedInventory::GetCollectableCount(int collectableId) const {
  int count = 0;
  for (IInventory* member : inventories_)
    for (Collectable* good : member->GetInventory())
      if (good->Id() == collectableId) count++;
  return count;
}

IInventory* LinkedInventory::FirstWithRoom() const {
  for (IInventory* member : inventories_)
    if (!member->IsFull()) return member;
  return nullptr;
}

// With no room anywhere the good is left untouched, whereas Load recycles it, so check IsFull()
// before calling.
void LinkedInventory::Stock(Collectable& good) {
  if (IInventory* member = FirstWithRoom()) member->Stock(good);
}

void LinkedInventory::Load(Collectable& good) {
  if (IInventory* member = FirstWithRoom())
    member->Load(good);
  else
    good.RecycleSelf();
}

bool LinkedInventory::Contains(int collectableId) const {
  return std::any_of(inventories_.begin(), inventories_.end(),
                     [&](IInventory* member) { return member->Contains(collectableId); });
}

void LinkedInventory::Drop() {
  // Walks a copy, because handlers that run during a drop may add or remove members.
  for (IInventory* member : std::vector<IInventory*>(inventories_)) member->Drop();
  onInventoryUpdated_.OnNext();
}

Collectable* LinkedInventory::Peek() const {
  for (auto it = inventories_.rbegin(); it != inventories_.rend(); ++it)
    if (Collectable* top = (*it)->Peek()) return top;
  return nullptr;
}

Collectable* LinkedInventory::Release(int collectableId) {
  // Searches from the back as Peek does, so asking for the id of the peeked good draws from the
  // member that showed it.
  for (auto it = inventories_.rbegin(); it != inventories_.rend(); ++it)
    if ((*it)->Contains(collectableId)) return (*it)->Release(collectableId);
  return nullptr;
}

bool LinkedInventory::IsFull() const {
  // A chain without members reads as full, since all_of is true for an empty range; this agrees
  // with FirstWithRoom returning null.
  return std::all_of(inventories_.begin(), inventories_.end(), [](IInventory* member) { return member->IsFull(); });
}

bool LinkedInventory::IsFullIncludingBuffer(int bufferCount) const {
  return std::all_of(inventories_.begin(), inventories_.end(),
                     [&](IInventory* member) { return member->IsFullIncludingBuffer(bufferCount); });
}

const std::vector<Collectable*>& LinkedInventory::GetInventory() const {
  // A single member's own list is passed through without copying. Otherwise the result refers to a
  // shared buffer that the next call rebuilds, so a caller that needs the list for longer must
  // copy it.
  if (inventories_.size() == 1) return inventories_.front()->GetInventory();
  joined_.clear();
  for (IInventory* member : inventories_) {
    auto& goods = member->GetInventory();
    joined_.insert(joined_.end(), goods.begin(), goods.end());
  }
  return joined_;
}

}  // namespace tollmere
