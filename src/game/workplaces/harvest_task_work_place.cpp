/*
 * Hands work to dragons and carries out the shooting. SetDragonTasks gives a transporter a
 * carrying task and a shooter a HarvestTask, whose target CreateHarvestTask marks in
 * targetedHarvestables_ until the task reports its end. The task fires at intervals, and each
 * landing deals damage with the task itself as the harvester. A felled target passes its goods to
 * Harvest, which sends them on to the collect handler.
 */
#include "game/workplaces/harvest_task_work_place.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collect_handler.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/transport.h"
#include "game/workers/worker_dragon.h"

namespace tollmere {

HarvestTask::HarvestTask(IHarvestShooter& shooter, engine::Object& target, CollectHandler& collectHandler)
    : shooter_(&shooter), target_(target), targetHarvestable_(target.Get<IHarvestable>()), collectHandler_(collectHandler) {}

engine::Object& HarvestTask::HarvesterObject() { return shooter_->ShooterComponent().GetObject(); }

bool HarvestTask::Done() const {
  // target_ is tested first because targetHarvestable_ is a plain pointer into that object.
  if (!target_ || !targetHarvestable_ || !targetHarvestable_->IsAlive()) return true;
  // Counts shots in flight so that none is wasted. With 3 hit points and power 1, shots go out at
  // 0, 1 and 2 in flight; at 3 the test is 3 < 4 and firing ends. A landing lowers both sides
  // together.
  if (targetHarvestable_->HPLeft() < float(harvestPower_ + harvestPowerBuffered_)) return true;
  return !collectHandler_ || collectHandler_->IsInventoryFull();
}

void HarvestTask::StartTask() {
  routine_ = shooter_->ShooterComponent().StartRoutine(Shoot());
}

engine::Routine HarvestTask::Shoot() {
  // The queue lets the task go once it is done, but the shots it has in flight still land and fell the target:
  // each shot keeps the task (the harvester its goods go to) until it arrives.
  auto self = shared_from_this();
  while (!Done()) {
    // Added before firing, so the next Done check already includes this shot.
    harvestPowerBuffered_ += harvestPower_;
    shooter_->Fire(*target_, [task = self] {
      task->harvestPowerBuffered_ -= task->harvestPower_;
      // Someone else may have felled the target while the shot was flying; the shot then only
      // gives back its buffered power.
      if (task->target_ && task->targetHarvestable_ && task->targetHarvestable_->IsAlive())
        task->targetHarvestable_->TakeDamage(*task, float(task->harvestPower_));
    });
    co_await engine::Seconds(shooter_->AttackInterval());
  }
  Finish();
}

void HarvestTask::CancelTask() {
  // This stops further shots only; those already fired still land and deal their damage.
  routine_.Stop();
  Finish();
}

void HarvestTask::Finish() { onTaskDone_.OnNext(); }

void HarvestTask::Harvest(const std::vector<Collectable*>& collectables) {
  if (!collectHandler_) return;
  for (Collectable* good : collectables)
    if (good) collectHandler_->CollectWithDelay(*good);
}

IHarvestable* HarvestTaskWorkPlace::HarvestableOf(engine::Object* o) { return o ? o->Get<IHarvestable>() : nullptr; }

void HarvestTaskWorkPlace::SetDragonTasks(WorkerDragon& workerDragon) {
  // A transporter carries the stock's good; a second hand-over leaves its running cycle alone.
  if (auto* transporter = workerDragon.GetObject().Get<TransporterDragon>()) {
    auto* workPlace = GetObject().Get<DragonWorkPlace>();
    if (!stock || !workPlace) return;
    // The task is given nothing but the transporter, so the route must be set before it is queued.
    transporter->SetWorkPlace(workPlace->Id(), *stock);
    workerDragon.EnqueueTask(std::make_shared<TransportTask>(*transporter));
    return;
  }
  // The worker's body shoots; a worker with none (or with a full stock, or nothing to aim at) gets no task.
  auto* shooter = workerDragon.GetObject().Get<IHarvestShooter>();
  if (!shooter) return;
  if (auto task = CreateHarvestTask(*shooter)) workerDragon.EnqueueTask(std::move(task));
}

std::shared_ptr<HarvestTask> HarvestTaskWorkPlace::CreateHarvestTask(IHarvestShooter& shooter) {
  if (!stock || stock->IsFull() || !collectHandler) return nullptr;
  for (auto& ref : harvestables_) {
    IHarvestable* harvestable = HarvestableOf(ref.Get());
    if (!harvestable || !harvestable->IsAlive()) continue;
    // List order decides: if the first target is dead and the second is marked, the third is
    // taken.
    if (std::find(targetedHarvestables_.begin(), targetedHarvestables_.end(), ref) != targetedHarvestables_.end())
      continue;
    targetedHarvestables_.push_back(ref);
    auto task = std::make_shared<HarvestTask>(shooter, *ref, *collectHandler);
    // Copied because ref points into harvestables_, which can change before the task ends, as when
    // a pig is killed.
    engine::Ref<engine::Object> target = ref;
    task->OnTaskDone().First().Subscribe(*this, [this, target] {
      auto found = std::find(targetedHarvestables_.begin(), targetedHarvestables_.end(), target);
      if (found != targetedHarvestables_.end()) targetedHarvestables_.erase(found);
    });
    return task;
  }
  return nullptr;
}

IHarvestable* HarvestTaskWorkPlace::GetRandomAliveHarvestable() {
  std::vector<IHarvestable*> alive;
  for (auto& ref : harvestables_)
    if (IHarvestable* h = HarvestableOf(ref.Get()); h && h->IsAlive()) alive.push_back(h);
  if (alive.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three living targets give indices 0 to 2.
  return alive[size_t(engine::Engine::Current().random.Range(0, int(alive.size())))];
}

}  // namespace tollmere
