/*
 * Gives dragons cooking tasks and runs them. SetDragonTasks uses the worker's own breather or
 * wraps a fisher as one, and CreateGrillTask makes a task only when there is a raw good and room
 * for the result. The task's routine takes goods from preStock, breathes on them and puts what it
 * made into postStock. grillingCount_ goes up when a task is created and down when it reports its
 * end, so work under way holds room in the output. The slot expander shares none of this state; it
 * places the stations and the output stock.
 */
#include "game/workplaces/grill.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_database_linker.h"
#include "game/goods/inventory_stocker.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/pond.h"

namespace tollmere {

engine::Object* Grill::StockPoint() const { return postStock ? &postStock->GetObject() : nullptr; }

void Grill::Initialize() {
  if (started_) return;
  started_ = true;
  workPlace_ = GetObject().Get<DragonWorkPlace>();
  // The 0 never serves as an id, because both stocks are linked only when workPlace_ is set.
  uint64_t id = workPlace_ ? workPlace_->Id() : 0;
  if (!workPlace_) engine::Log::Error("A grill without its work place");
  if (preStock) {
    if (preStockStocker) {
      preStockStocker->targetCollectable = pig;
      preStockStocker->SetInventory(*preStock);
    }
    if (workPlace_) InventoryDatabaseLinker::LinkDatabase(*preStock, IdGenerator::Stock::WorkPlace(id, 0));
  }
  if (postStock) {
    if (postStockCollector) postStockCollector->SetInventory(*postStock);
    if (workPlace_) {
      // Index 1 keeps the saved output stock apart from the input stock, which uses 0 under the
      // same work place id.
      InventoryDatabaseLinker::LinkDatabase(*postStock, IdGenerator::Stock::WorkPlace(id, 1));
      workPlace_->RegisterStockCapacity(*postStock);
    }
  }
}

bool Grill::HaveIngredient() const { return preStock && preStock->Contains(pig); }

// Tasks under way have not delivered yet, so their number is counted as places already taken.
bool Grill::PostStockHavePlace() const { return postStock && !postStock->IsFullIncludingBuffer(grillingCount_); }

namespace {

// A dragon whose breath is water or ice, working at a freezer: it breathes on the goods at the station's point.
class FisherAsBreather : public IGrillBreather {
 public:
  FisherAsBreather(IPondFisher& fisher, engine::Object* point) : fisher_(&fisher), point_(point) {}
  engine::Component& BreatherComponent() override { return fisher_->FisherComponent(); }
  float AttackInterval() const override { return fisher_->AttackInterval(); }
  std::vector<engine::Object*> FirePoints() override {
    // The station point may be gone by the time the task asks; the task then gets an empty list
    // and lays nothing down.
    if (point_) return {point_.Get()};
    return {};
  }
  void StartFiring() override { fisher_->StartWaterBreath(); }
  void StopFiring() override { fisher_->StopWaterBreath(); }

 private:
  IPondFisher* fisher_;
  engine::Ref<engine::Object> point_;
};

}  // namespace

void Grill::SetDragonTasks(WorkerDragon& workerDragon) {
  engine::Object& dragon = workerDragon.GetObject();
  std::shared_ptr<GrillDragonTask> task;
  // A dragon with a breather of its own is used as it is, even if it also fishes; the station
  // points matter only to the fallback.
  if (auto* breather = dragon.Get<IGrillBreather>()) {
    task = CreateGrillTask(*breather);
  } else if (auto* fisher = dragon.Get<IPondFisher>()) {
    engine::Object* nearest = nullptr;
    float best = 0;
    for (auto& point : stationFirePoints) {
      if (!point) continue;
      glm::vec3 d = point->Position() - dragon.Position();
      // Squared distances give the same order as real ones. The test for no nearest yet lets the
      // first usable point in although best starts at 0; points 3 and 2 away give 9, then 4, and
      // the second wins.
      if (!nearest || glm::dot(d, d) < best) nearest = point.Get(), best = glm::dot(d, d);
    }
    if (!nearest) return;
    task = CreateGrillTask(std::make_shared<FisherAsBreather>(*fisher, nearest));
  }
  if (task) workerDragon.EnqueueTask(task);
}

std::shared_ptr<Grill::GrillDragonTask> Grill::CreateGrillTask(IGrillBreather& breather) {
  if (!HaveIngredient() || !PostStockHavePlace()) return nullptr;
  // Counted at creation and not at the start, so a task still waiting in a queue already holds its
  // place in the output.
  grillingCount_++;
  auto task = std::make_shared<GrillDragonTask>(*this, breather);
  // Subscribed before the task is handed out, so a task that ends as soon as it starts still gives
  // its place back.
  task->OnTaskDone().First().Subscribe(*this, [this] { grillingCount_--; });
  return task;
}

// The adapter made in SetDragonTasks has no other owner, so the task must share ownership or its
// breather pointer would dangle.
std::shared_ptr<Grill::GrillDragonTask> Grill::CreateGrillTask(std::shared_ptr<IGrillBreather> breather) {
  if (!breather || !HaveIngredient() || !PostStockHavePlace()) return nullptr;
  grillingCount_++;
  auto task = std::make_shared<GrillDragonTask>(*this, std::move(breather));
  task->OnTaskDone().First().Subscribe(*this, [this] { grillingCount_--; });
  return task;
}

Collectable* Grill::PlaceIngredient(engine::Object& point) {
  if (!HaveIngredient()) return nullptr;
  Collectable* good = preStock->Release(pig);
  if (!good) return nullptr;
  // Physics and trigger pickup go off so that the good follows the tween and is not collected from
  // the fire.
  good->SetPhysical(false);
  good->SetCollectableByTrigger(false);
  engine::Tween::Move(good->GetObject(), point.Position(), PLACE_TIME);
  return good;
}

void Grill::GrillDragonTask::StartTask() {
  done_ = false;
  // Another dragon may have taken the last raw good since this task was created. Reporting the end
  // here frees the reserved place.
  if (!grill_ || !grill_->HaveIngredient()) {
    Done();
    return;
  }
  // breather_ is a plain pointer; this reference lets CancelTask see whether the dragon's
  // component still exists before calling it.
  breatherComponent_ = engine::Ref<engine::Component>(breather_->BreatherComponent());
  routine_ = breather_->BreatherComponent().StartRoutine(Grilling());
}

engine::Routine Grill::GrillDragonTask::Grilling() {
  auto self = shared_from_this();  // the worker may let go of its task while it grills
  std::vector<engine::Object*> points = breather_->FirePoints();
  int most = std::min<int>(breather_->TargetMax(), int(points.size()));
  if (points.empty()) engine::Log::Error("A grill dragon without fire points");
  // Lays as many goods as the smallest of the dragon's limit, its points and the input stock
  // allow: a limit of 3 with 2 points lays at most 2. An empty point is skipped but still uses up
  // a turn.
  for (int i = 0; i < most && grill_->HaveIngredient(); i++)
    if (points[size_t(i)])
      if (Collectable* good = grill_->PlaceIngredient(*points[size_t(i)])) ingredients_.emplace_back(*good);
  // Slightly longer than PLACE_TIME, 0.3 against 0.25 seconds, so the goods have arrived before
  // the breath starts.
  co_await engine::Seconds(PLACE_WAIT);
  firing_ = true;
  breather_->StartFiring();
  if (grill_->cookVFXId >= 0)
    for (auto& good : ingredients_)
      if (good) EventBroadcaster::Broadcast(Events::PlayFX(grill_->cookVFXId, good->GetObject().Position()));
  co_await engine::Seconds(FIRE_TIME);
  for (auto& good : ingredients_) {
    if (!good) continue;
    engine::Object& raw = good->GetObject();
    if (Collectable* made = CollectableManager::Instantiate(grill_->pigBBQ)) {
      made->GetObject().SetPosition(raw.Position());
      made->GetObject().SetRotation(raw.Rotation());
      made->SetPhysical(false);
      made->SetCollectableByTrigger(false);
      if (grill_->postStock) grill_->postStock->Stock(*made);
      grill_->OnBBQComplete.OnNext();
    }
    // The raw good goes last because the new one takes its position and rotation from it.
    CollectableManager::Destroy(*good);
  }
  ingredients_.clear();
  // Cleared before the pause, so a cancel during the pause does not stop the breath a second time.
  firing_ = false;
  breather_->StopFiring();
  // Placing and firing have used 1.3 seconds, so an interval of 3 leaves a pause of 1.7 and the
  // whole cycle lasts 3.
  co_await engine::Seconds(breather_->AttackInterval() - CYCLE_OVERHEAD);
  Done();
}

void Grill::GrillDragonTask::CancelTask() {
  // The routine is stopped first so that it cannot resume and work on goods destroyed below.
  routine_.Stop();
  for (auto& good : ingredients_)
    if (good) CollectableManager::Destroy(*good);  // half-grilled goods are lost
  ingredients_.clear();
  if (firing_ && breatherComponent_) breather_->StopFiring();
  firing_ = false;
  Done();
}

void Grill::GrillDragonTask::Done() {
  // A cancel after the task has already ended must not report the end twice.
  if (done_) return;
  done_ = true;
  onTaskDone_.OnNext();
}

void GrillSlotExpander::Initialize(DragonSlotsGroup& slotsGroup) {
  dragonSlotsGroup_ = &slotsGroup;
  int open = slotsGroup.GetOpenSlotCount();
  const auto& slots = slotsGroup.Slots();
  for (size_t i = 0; i < slots.size(); i++) {
    engine::Object* station = slots[i] ? slots[i]->GetObject().Parent() : nullptr;
    if (!station) continue;
    bool shown = int(i) < open;
    station->SetActive(shown);
    // Closed stations wait at scale 0, which is where Expand grows them from. With 2 of 3 slots
    // open, stations stand at 0, 2.7 and a hidden 5.4, and the stock at 6.25.
    station->SetLocalScale(shown ? 1.f : 0.f);
    glm::vec3 at = station->LocalPosition();
    station->SetLocalPosition({float(i) * GRILL_WIDTH, at.y, at.z});
  }
  if (postStockTransform) postStockTransform->SetLocalPosition({StockX(open), 0, 0});
}

void GrillSlotExpander::Expand(int slotIndexToOpen) {
  if (!dragonSlotsGroup_) return;
  const auto& slots = dragonSlotsGroup_->Slots();
  if (slotIndexToOpen < 0 || slotIndexToOpen >= int(slots.size()) || !slots[size_t(slotIndexToOpen)]) return;
  // Read before the slot opens, so the stock's new place counts one station more: with 2 open it
  // slides to 2 * 2.7 + 3.55 = 8.95, the same as StockX(3).
  int openBefore = dragonSlotsGroup_->GetOpenSlotCount();
  DragonSlotsGroup* group = dragonSlotsGroup_;
  if (engine::Object* station = slots[size_t(slotIndexToOpen)]->GetObject().Parent()) {
    station->SetActive(true);
    // The slot opens only when its station has finished growing, so it stays closed during the
    // tween.
    engine::Tween::Scale(*station, 1, GROW_TIME).Ease(engine::Ease::OutBack).OnComplete(*this, [group, slotIndexToOpen] {
      group->OpenSlot(slotIndexToOpen);
    });
  } else {
    // With no station to grow there is no tween to wait for, so the slot opens at once.
    group->OpenSlot(slotIndexToOpen);
  }
  if (postStockTransform) {
    glm::vec3 at = postStockTransform->LocalPosition();
    engine::Tween::LocalMove(*postStockTransform, {float(openBefore) * GRILL_WIDTH + STOCK_OFFSET, at.y, at.z}, GROW_TIME)
        .Ease(engine::Ease::OutBack);
  }
}

}  // namespace tollmere
