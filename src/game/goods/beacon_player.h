#pragma once
// The character as interaction zones and their handlers see it. The player implements it on the object of its
// interaction collider (or a parent of it); goods know nothing more of the player.
#include "engine/reactive/observable.h"
#include "game/goods/inventory.h"

namespace tollmere {

class Collectable;

class IBeaconPlayer : public IInventoryProvider {
 public:
  virtual engine::Observable<> OnStartMoving() const = 0;
  virtual engine::Observable<> OnStopMoving() const = 0;
  // Full counting the goods still on their way into the bag.
  virtual bool IsBagFull() const = 0;
  // Straight into the bag; false (and the good shrinks away) when there is no room.
  virtual bool Collect(Collectable& good) = 0;
  virtual void NoticeInventoryFull() = 0;
  // One good of the kind out of the bag, or null.
  virtual Collectable* TakeOutFromBag(int collectableId) = 0;
};

}  // namespace tollmere
