#pragma once
// The pond: the work place whose goods are fish. It keeps up to its object capacity of fish in the water, one more
// rising per regrowth interval (sooner while the player is at the pond). Whoever fishes (a pond dragon, the
// player's rod, a pet) takes one risen fish away and gets a fish good thrown out of the water to a point it
// chooses. Pond dragons breathe water over it and catch one fish every third attack interval.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "game/player/player_interaction_handler.h"
#include "game/workplaces/harvest_task_work_place.h"

namespace tollmere {

class Collectable;
class DragonWorkPlace;
class InventoryCollector;
class PlayerSensor;

// What a pond task needs of the dragon that fishes: its object, its attack interval and its breath of water. The
// worker dragons implement it.
class IPondFisher {
 public:
  virtual ~IPondFisher() = default;
  virtual engine::Component& FisherComponent() = 0;  // the fishing and the delayed stockings end with it
  virtual float AttackInterval() const = 0;          // seconds, after levels and buffs
  virtual void StartWaterBreath() = 0;
  virtual void StopWaterBreath() = 0;
};

class Pond : public HarvestTaskWorkPlace, public IFishingSpot {
 public:
  static constexpr float RISE_TIME = 0.5f, RISE_DEPTH = 1;
  static constexpr float FLIGHT_MIN = 1.4f, FLIGHT_MAX = 2;
  static constexpr float FX_RAISE = 0.75f;
  static constexpr int CATCH_EVERY = 3;  // attack intervals per fish a dragon catches
  static constexpr float EMPTY_WAIT = 0.5f, STOCK_DELAY = 0.7f;

  class PondDragonTask : public IDragonTask, public std::enable_shared_from_this<PondDragonTask> {
   public:
    PondDragonTask(Pond& pond, IPondFisher& fisher) : pond_(pond), fisher_(&fisher) {}
    engine::Observable<> OnTaskDone() const override { return onTaskDone_; }
    void StartTask() override;
    void CancelTask() override;
    int Count() const { return count_; }

   private:
    engine::Routine Fish();
    engine::Routine StockLater(engine::Ref<Collectable> fish);
    void Done();

    engine::Subject<> onTaskDone_;
    engine::Ref<Pond> pond_;
    IPondFisher* fisher_;
    engine::Ref<engine::Component> fisherComponent_;
    int count_ = 0;
    bool done_ = false;
    engine::RoutineHandle routine_;
  };

  // Set on the scene object.
  engine::Ref<engine::Object> fishingPoint;                 // where fishing lines aim
  std::vector<engine::Ref<engine::Object>> fishDropPositions;  // where the dragons' catches land
  int fishId = 0;                                           // the good a catch gives
  engine::Ref<PlayerSensor> playerSensor;
  engine::Ref<InventoryCollector> inventoryCollector;        // the player takes fish from the stock there
  std::vector<engine::Ref<engine::Object>> fish;             // the fish objects out of the water
  int fishUpVFXId = -1;                                     // where a fish leaves the water

  void Initialize() override;
  void SetDragonTasks(WorkerDragon& workerDragon) override;
  // The pond dragons' work: null while the pond has no fish in the water or its stock is full.
  std::shared_ptr<PondDragonTask> CreatePondDragonTask(IPondFisher& fisher);
  IHarvestable* GetRandomAliveHarvestable() override;

  engine::Object* FishingPoint() override { return fishingPoint ? fishingPoint.Get() : &GetObject(); }
  bool HaveFish() const override { return fishCount_ > 0; }
  Collectable* GenerateFish(glm::vec3 dropPosition, bool includeSound) override;
  void EnableRandomFishToMax();

  int FishCount() const { return fishCount_; }  // rising ones included
  int ActiveFishCount() const { return int(fishActive_.size()); }
  int ReserveCount() const { return int(fish.size()); }
  int Capacity() const { return capacity_; }
  float CurrentRegenWait() const;
  bool StockFull() const;

  void OnDestroy() override;

 private:
  static engine::Ref<engine::Object> TakeRandomFrom(std::vector<engine::Ref<engine::Object>>& list);
  void EnableRandomFish();
  engine::Ref<engine::Object> DisableRandomFish();
  engine::Routine Regrow();
  engine::Routine CollideLater(engine::Ref<Collectable> good, float wait);

  engine::Ref<DragonWorkPlace> workPlace_;
  std::vector<engine::Ref<engine::Object>> fishActive_;
  std::vector<engine::Tween> rising_;
  float regenWaitPlayerIn_ = 1, regenWaitPlayerOut_ = 1;
  int fishCount_ = 0;
  int capacity_ = 0;
  bool started_ = false;
};

}  // namespace tollmere
