#pragma once
// The zone handler with which the player takes goods out of a stock while standing still in its zone. The
// first good comes at once, the next nine at collectionDelay, the rest twice as fast.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "game/goods/beacon.h"
#include "game/goods/inventory.h"

namespace tollmere {

class InventoryCollector : public engine::Component, public IBeaconHandler {
 public:
  static constexpr float DEFAULT_COLLECTION_DELAY = 0.03f;
  static constexpr int SLOW_GOODS = 10;  // from the 11th good on the wait halves
  float collectionDelay = DEFAULT_COLLECTION_DELAY;
  bool findInventorySelf = false;
  bool collectRandomly = false;  // any kind the stock holds, each as likely

  void SetInventory(IInventory& inventory) { inventory_ = &inventory; }
  IInventory* Inventory() const { return inventory_; }
  bool Collecting() const { return collectCoroutine_.Running(); }

  void InitializeBeacon() override {}
  void FinalizeBeacon() override {}
  void OnEnterBeacon(IBeaconPlayer& player) override;
  void OnExitBeacon(IBeaconPlayer* player) override;

  void Awake() override;

 private:
  void StartCollecting();
  void StopCollecting();
  engine::Routine CollectLoop();
  int ChooseId() const;

  IInventory* inventory_ = nullptr;
  IBeaconPlayer* player_ = nullptr;
  engine::RoutineHandle collectCoroutine_;
  std::vector<int> collectableIds_;
  engine::Lifetime playerCollectingSubscriptions_;
};

}  // namespace tollmere
