#pragma once
// The grill: the work place that turns one good into another. The player stocks raw goods into its input stock;
// its dragons lay them on their fire points, breathe on them and put what they made into the output stock, where
// the player collects it. The freezer is the same work place with fish in, frozen fish out and an ice dragon.
// The stations of its slots stand in a row that grows, the output stock sliding along, as slots open.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_task.h"

namespace tollmere {

class AlignedStock;
class Collectable;
class DragonWorkPlace;
class InventoryCollector;
class InventoryStocker;

// What a grill task needs of the dragon that breathes on the goods: its object, its attack interval, the points
// it lays goods on and its breath. The worker dragons implement it.
class IPondFisher;

class IGrillBreather {
 public:
  virtual ~IGrillBreather() = default;
  virtual engine::Component& BreatherComponent() = 0;  // the grilling ends with it
  virtual float AttackInterval() const = 0;            // seconds, after levels and buffs
  virtual std::vector<engine::Object*> FirePoints() = 0;
  virtual int TargetMax() const { return 1; }          // goods on its fire at once
  virtual void StartFiring() = 0;
  virtual void StopFiring() = 0;
};

class Grill : public engine::Component, public IDragonTaskProvider {
 public:
  static constexpr float PLACE_TIME = 0.25f, PLACE_WAIT = 0.3f, FIRE_TIME = 1;
  static constexpr float CYCLE_OVERHEAD = PLACE_WAIT + FIRE_TIME;  // the rest of an attack interval is a pause

  class GrillDragonTask : public IDragonTask, public std::enable_shared_from_this<GrillDragonTask> {
   public:
    GrillDragonTask(Grill& grill, IGrillBreather& breather) : grill_(grill), breather_(&breather) {}
    // A breather made for this task only (a dragon of another breath at a freezer): the task keeps it.
    GrillDragonTask(Grill& grill, std::shared_ptr<IGrillBreather> breather)
        : grill_(grill), breather_(breather.get()), kept_(std::move(breather)) {}
    engine::Observable<> OnTaskDone() const override { return onTaskDone_; }
    void StartTask() override;
    void CancelTask() override;
    size_t OnFire() const { return ingredients_.size(); }

   private:
    engine::Routine Grilling();
    void Done();

    engine::Ref<Grill> grill_;
    IGrillBreather* breather_;
    std::shared_ptr<IGrillBreather> kept_;
    engine::Ref<engine::Component> breatherComponent_;
    engine::Subject<> onTaskDone_;
    std::vector<engine::Ref<Collectable>> ingredients_;
    engine::RoutineHandle routine_;
    bool firing_ = false, done_ = false;
  };

  engine::Subject<> OnBBQComplete;  // once per good made

  // Set on the scene object.
  int pig = 0;     // the raw good taken in
  int pigBBQ = 0;  // the good made of it
  engine::Ref<AlignedStock> preStock;
  engine::Ref<InventoryStocker> preStockStocker;
  engine::Ref<AlignedStock> postStock;
  engine::Ref<InventoryCollector> postStockCollector;
  engine::Ref<engine::Object> beaconTransform;
  int cookVFXId = -1;  // over each good while the breath is on it
  // Where a dragon that brings no fire points of its own lays the goods: the nearest one.
  std::vector<engine::Ref<engine::Object>> stationFirePoints;

  engine::Object* BeaconPoint() const { return beaconTransform.Get(); }
  engine::Object* StockPoint() const;

  void Initialize() override;
  void SetDragonTasks(WorkerDragon& workerDragon) override;
  // The fire dragons' work: null while there is nothing to grill or no room for what it makes.
  std::shared_ptr<GrillDragonTask> CreateGrillTask(IGrillBreather& breather);
  std::shared_ptr<GrillDragonTask> CreateGrillTask(std::shared_ptr<IGrillBreather> breather);

  bool HaveIngredient() const;
  bool PostStockHavePlace() const;
  int GrillingCount() const { return grillingCount_; }
  // Takes one raw good out of the input stock and moves it onto the point; null when there is none.
  Collectable* PlaceIngredient(engine::Object& point);

 private:
  engine::Ref<DragonWorkPlace> workPlace_;
  int grillingCount_ = 0;
  bool started_ = false;
};

// Lays the grill's stations out in a row, one per slot, and grows the next one when a slot opens.
class GrillSlotExpander : public engine::Component, public ISlotExpander {
 public:
  static constexpr float GRILL_WIDTH = 2.7f;        // between stations
  static constexpr float STOCK_OFFSET = 3.55f;      // from the last open station to the output stock
  static constexpr float GROW_TIME = 0.5f;

  engine::Ref<engine::Object> postStockTransform;

  void Initialize(DragonSlotsGroup& slotsGroup) override;
  void Expand(int slotIndexToOpen) override;

  static float StockX(int openSlots) { return float(openSlots - 1) * GRILL_WIDTH + STOCK_OFFSET; }

 private:
  DragonSlotsGroup* dragonSlotsGroup_ = nullptr;
};

}  // namespace tollmere
