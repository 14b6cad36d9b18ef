#pragma once
// A loose heap on the ground: goods are thrown onto it and lie there as bodies. Never full, never announces.
#include <vector>

#include "engine/core/component.h"
#include "game/goods/inventory.h"

namespace tollmere {

class PileStock : public engine::Component, public IInventory {
 public:
  static constexpr float TARGET_HALF_WIDTH = 2;
  static constexpr float TARGET_MIN_HEIGHT = 1.5f, TARGET_MAX_HEIGHT = 2;
  static constexpr float FLIGHT_MIN_TIME = 0.5f, FLIGHT_MAX_TIME = 0.7f;
  static constexpr float LOAD_HALF_WIDTH = 1, LOAD_HEIGHT = 1;
  static constexpr float DRAG = 0.5f, ANGULAR_DRAG = 1, MASS = 1;

  bool IsMonopolized() const override { return isMonopolized_; }
  void SetMonopolized(bool monopolized) override { isMonopolized_ = monopolized; }
  engine::Observable<> OnInventoryUpdated() const override { return onInventoryUpdated_; }

  void Stock(Collectable& good) override;
  void Load(Collectable& good) override;
  bool Contains(int collectableId) const override;
  void Drop() override { piledCollectable_.clear(); }
  Collectable* Peek() const override { return piledCollectable_.empty() ? nullptr : piledCollectable_.front(); }
  Collectable* Release(int collectableId) override;
  bool IsFull() const override { return false; }
  bool IsFullIncludingBuffer(int) const override { return false; }
  const std::vector<Collectable*>& GetInventory() const override { return piledCollectable_; }

  // Its stream carries no notices, but it ends with the pile, so that whoever watches lets go.
  ~PileStock() override { onInventoryUpdated_.OnCompleted(); }
  void OnDestroy() override { onInventoryUpdated_.OnCompleted(); }

 private:
  void MakeLoose(Collectable& good) const;
  std::vector<Collectable*> piledCollectable_;
  engine::Subject<> onInventoryUpdated_;
  bool isMonopolized_ = false;
};

}  // namespace tollmere
