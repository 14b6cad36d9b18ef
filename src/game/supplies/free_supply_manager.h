#pragma once
// Runs the island's free-supply spot: it keeps the bundle on offer in the spot's bubble, drops the bundle the
// player takes (and makes the next one larger), and drops every bundle the roaming offers push through the
// binder. A spot still hidden when a pushed bundle comes shows itself first: the goods are the player's now.
#include "engine/core/lifetime.h"
#include "game/foundation/data/world.h"
#include "game/supplies/supply_bundle.h"

namespace tollmere {

class FreeSupplyRVFirer;
class FreeSupplySequenceHandler;

class FreeSupplyManager : public engine::Lifetime {
 public:
  void Inject(World& world, FreeSupplyRVFirer* spot, FreeSupplySequenceHandler* sequenceHandler);
  void Initialize();
  void Dispose() { freeSupplyEvent_.EndWork(); }

  void FetchCurrentSupplies();
  void GetFreeSupply();
  const SupplyBundle& CurrentSupplies() const { return currentSupplies_; }

 private:
  void Deliver(const SupplyBundle& bundle);

  int worldId_ = 0;
  FreeSupplyRVFirer* spot_ = nullptr;
  FreeSupplySequenceHandler* sequenceHandler_ = nullptr;
  SupplyBundle currentSupplies_;
  engine::Lifetime freeSupplyEvent_;  // the subscription to the binder, which outlives the island
};

}  // namespace tollmere
