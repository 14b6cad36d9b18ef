#pragma once
// The production of the work places whose goods grow on things that are shot down: the fruit farm's trees and
// the pig barn's pigs (the pond derives from it with a task of its own). An idle harvester worker is given the
// first living target nobody else aims at; a transporter is given the stock to carry from.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/goods/harvest.h"
#include "game/workplaces/dragon_task.h"

namespace tollmere {

class AlignedStock;
class CollectHandler;

// What a harvest task needs of the worker that shoots: its object, its attack interval, and a shot that lands on
// the target some time later. The worker dragons implement it.
class IHarvestShooter {
 public:
  virtual ~IHarvestShooter() = default;
  virtual engine::Component& ShooterComponent() = 0;  // routines and landings end with it
  virtual float AttackInterval() const = 0;           // seconds between shots, after levels and buffs
  // Fires at the target; `landed` runs once when the shot arrives, even after the task has ended.
  virtual void Fire(engine::Object& target, std::function<void()> landed) = 0;
};

// Shoots one target until the shots in flight cover its hit points or the stock is full; its goods fly into the
// work place's stock.
class HarvestTask : public IDragonTask, public IHarvester, public std::enable_shared_from_this<HarvestTask> {
 public:
  static constexpr int HARVEST_POWER = 1;

  HarvestTask(IHarvestShooter& shooter, engine::Object& target, CollectHandler& collectHandler);

  engine::Observable<> OnTaskDone() const override { return onTaskDone_; }
  void StartTask() override;
  void CancelTask() override;

  bool IsPlayer() const override { return false; }
  engine::Object& HarvesterObject() override;
  void Harvest(const std::vector<Collectable*>& collectables) override;

  int PowerInFlight() const { return harvestPowerBuffered_; }

 private:
  engine::Routine Shoot();
  bool Done() const;
  void Finish();

  engine::Subject<> onTaskDone_;
  IHarvestShooter* shooter_;
  engine::Ref<engine::Object> target_;
  IHarvestable* targetHarvestable_;
  engine::Ref<CollectHandler> collectHandler_;
  int harvestPower_ = HARVEST_POWER;
  int harvestPowerBuffered_ = 0;
  engine::RoutineHandle routine_;
};

class HarvestTaskWorkPlace : public engine::Component, public IDragonTaskProvider {
 public:
  // Set on the scene object.
  engine::Ref<AlignedStock> stock;
  engine::Ref<CollectHandler> collectHandler;
  DragonWorkPlaceType dragonWorkPlaceType = DragonWorkPlaceType::None;

  void Initialize() override = 0;
  void SetDragonTasks(WorkerDragon& workerDragon) override;
  // A harvest task on the first living target nobody aims at; null when the stock is full or none is free.
  std::shared_ptr<HarvestTask> CreateHarvestTask(IHarvestShooter& shooter);
  virtual IHarvestable* GetRandomAliveHarvestable();

  DragonWorkPlaceType WorkPlaceType() const { return dragonWorkPlaceType; }
  const std::vector<engine::Ref<engine::Object>>& Harvestables() const { return harvestables_; }
  size_t TargetedCount() const { return targetedHarvestables_.size(); }

 protected:
  static IHarvestable* HarvestableOf(engine::Object* o);
  std::vector<engine::Ref<engine::Object>> harvestables_;  // objects carrying an IHarvestable
  std::vector<engine::Ref<engine::Object>> targetedHarvestables_;
};

}  // namespace tollmere
