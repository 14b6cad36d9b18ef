#pragma once
// A stock that lays its goods out in numbered slots: arrivals fly into their slot in 0.12 s, and an emptied
// stock throws its goods out. The bag and every work-place stock are one.
//
// A frame costs only the flights under way: held goods sit still under the layout parent and have no body, so a
// bag of thousands costs nothing while nothing arrives. Counts per kind are kept, so asking for a kind is cheap.
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/inventory.h"

namespace tollmere {

class AlignedStock : public engine::Component, public IInventory {
 public:
  static constexpr int DEFAULT_CAPACITY = 20;
  static constexpr float FLIGHT_TIME = 0.12f;
  static constexpr size_t FLIGHT_RECORDS_KEPT = 40;
  static constexpr float DROP_MIN_FORCE = 4, DROP_MAX_FORCE = 5;

  bool isInfinite = false;
  std::vector<int> stockSFXIds;  // one plays when a good lands in its slot

  AlignedStock();
  explicit AlignedStock(AlignedStockLayout* layout) : AlignedStock() { stockLayout_ = layout; }
  ~AlignedStock() override;

  bool IsMonopolized() const override { return isMonopolized_; }
  void SetMonopolized(bool monopolized) override { isMonopolized_ = monopolized; }
  engine::Observable<> OnInventoryUpdated() const override { return onInventoryUpdated_; }

  void Stock(Collectable& good) override;
  void Load(Collectable& good) override;
  bool Contains(int collectableId) const override;
  void Drop() override;
  Collectable* Peek() const override;
  Collectable* Release(int collectableId) override;
  bool IsFull() const override;
  bool IsFullIncludingBuffer(int bufferCount) const override;
  const std::vector<Collectable*>& GetInventory() const override { return collectableList_; }

  int StockedCount() const { return int(collectableList_.size()); }  // flying goods included
  bool IsEmpty() const { return collectableList_.empty(); }
  int Count(int collectableId) const;
  int Capacity() const { return capacity_; }
  void SetCapacity(int count);
  float GetStockHeight() const;
  AlignedStockLayout* StockLayout() const { return stockLayout_.Get(); }
  void SetStockLayout(AlignedStockLayout* layout) { stockLayout_ = layout; }
  void SetIsInfinite(bool infinite) { isInfinite = infinite; }
  size_t FlightCount() const { return movingCollectables_.size(); }
  static size_t IdleFlightRecords();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct MovingCollectable {
    Collectable* target = nullptr;
    glm::vec3 startPosition{0};
    glm::quat startRotation{1, 0, 0, 0};
    int targetOrder = 0;
    float timer = 0;
  };
  // Flight records are shared by every stock of the run and reused.
  struct FlightQueue;
  static FlightQueue& Flights();
  static MovingCollectable* TakeRecord();
  static void GiveBack(MovingCollectable* record);
  void Place(Collectable& good, int order) const;
  void Land(size_t flight);
  void Counted(int collectableId, int change);

  engine::Ref<AlignedStockLayout> stockLayout_;
  std::vector<Collectable*> collectableList_;
  std::vector<MovingCollectable*> movingCollectables_;
  std::unordered_map<int, int> counts_;
  engine::Subject<> onInventoryUpdated_;
  int capacity_ = DEFAULT_CAPACITY;
  bool isMonopolized_ = false;
};

}  // namespace tollmere
