#pragma once
// The zone handler with which the player puts one kind of good from the bag into a stock while standing still.
// The stock takes every good of that kind the player carries; with no delay, all of them in one step.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "game/goods/beacon.h"
#include "game/goods/inventory.h"

namespace tollmere {

class InventoryStocker : public engine::Component, public IBeaconHandler {
 public:
  static constexpr float DEFAULT_COLLECTION_DELAY = 0.03f;
  int targetCollectable = 0;
  float collectionDelay = DEFAULT_COLLECTION_DELAY;

  void SetInventory(IInventory& inventory) { inventory_ = &inventory; }
  bool Stocking() const { return stockCoroutine_.Running(); }

  void InitializeBeacon() override {}
  void FinalizeBeacon() override {}
  void OnEnterBeacon(IBeaconPlayer& player) override;
  void OnExitBeacon(IBeaconPlayer* player) override;

 private:
  void StartStocking();
  engine::Routine StockLoop();
  bool MoveOne();

  IInventory* inventory_ = nullptr;
  IBeaconPlayer* player_ = nullptr;
  engine::RoutineHandle stockCoroutine_;
  engine::Lifetime compositeDisposable_;
};

}  // namespace tollmere
