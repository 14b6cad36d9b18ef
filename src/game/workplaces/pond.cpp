/*
 * Moves fish objects between a reserve list and an active list, so that the number in the water
 * follows the capacity in the work place's data. A fish leaves the reserve and is counted at once,
 * but joins the active list only when its rise ends; a catch sends an active fish back and throws
 * a separate good. Initialize has to run first, since it records the resting places and starts the
 * regrowth. Dragon tasks run as routines on the fisher's component, catch through GenerateFish and
 * then pass the good to the stock.
 */
#include "game/workplaces/pond.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collect_handler.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/inventory_database_linker.h"
#include "game/player/player_sensor.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/dragon_work_place.h"

namespace tollmere {
namespace {

// Where each fish object rests in the water, kept from when its pond started.
struct FishRest {
  // Keyed by address, so an entry has meaning only while that object lives.
  std::unordered_map<const engine::Object*, glm::vec3> at;
};

FishRest& Rests() { return engine::Engine::Current().Service<FishRest>(); }

}  // namespace

void Pond::Initialize() {
  // A second run would double the subscription and the regrowth routine.
  if (started_) return;
  started_ = true;
  workPlace_ = GetObject().Get<DragonWorkPlace>();
  if (stock && collectHandler) collectHandler->SetInventory(*stock);
  if (stock) {
    if (workPlace_) InventoryDatabaseLinker::LinkDatabase(*stock, IdGenerator::Stock::WorkPlace(workPlace_->Id(), 0));
    if (inventoryCollector) inventoryCollector->SetInventory(*stock);
  }
  // Recorded before the first rise: EnableRandomFish shifts a fish downwards, and its position
  // would then no longer be its resting place.
  for (auto& f : fish)
    if (engine::Object* o = f.Get()) Rests().at[o] = o->LocalPosition();
  if (workPlace_) {
    workPlace_->ReactiveWorkPlaceData().Subscribe(*this, [this](const DragonWorkPlaceData& data) {
      regenWaitPlayerIn_ = data.regenFrequency;
      regenWaitPlayerOut_ = data.regenFrequency_playerOut;
      capacity_ = data.objectCapacity;
      // A higher capacity is filled at once. A lower one removes nothing: going from 6 to 4 leaves
      // six fish until catches bring the count below 4.
      EnableRandomFishToMax();
    });
    if (stock) workPlace_->RegisterStockCapacity(*stock);
  } else {
    engine::Log::Error("A pond without its work place");
  }
  // Only the reserve is hidden; a fish already raised has left this list and stays visible.
  for (auto& f : fish)
    if (engine::Object* o = f.Get()) o->SetActive(false);
  StartRoutine(Regrow());
  EnableRandomFishToMax();
}

// Ends because each pass either moves one fish out of the reserve or finds only dead references
// and empties it. With a capacity of 5 and three fish in reserve, it stops at three.
void Pond::EnableRandomFishToMax() {
  while (fishCount_ < capacity_ && !fish.empty()) EnableRandomFish();
}

engine::Ref<engine::Object> Pond::TakeRandomFrom(std::vector<engine::Ref<engine::Object>>& list) {
  // Dead references go first, so the draw below picks among living objects and an empty result
  // means that none are left.
  std::erase_if(list, [](const engine::Ref<engine::Object>& f) { return !f; });
  if (list.empty()) return {};
  size_t i = size_t(engine::Engine::Current().random.Range(0, int(list.size())));
  engine::Ref<engine::Object> taken = list[i];
  list.erase(list.begin() + std::ptrdiff_t(i));
  return taken;
}

void Pond::EnableRandomFish() {
  engine::Ref<engine::Object> taken = TakeRandomFrom(fish);
  if (!taken) return;
  // Counted before the tween ends, so that neither the fill loop nor the regrowth raises another
  // fish for the same place.
  fishCount_++;
  engine::Object& f = *taken;
  auto rest = Rests().at.find(&f);
  glm::vec3 at = rest != Rests().at.end() ? rest->second : f.LocalPosition();
  f.SetActive(true);
  // Starts RISE_DEPTH under its resting place: a fish that rests at height 0 starts at -1 and is
  // back at 0 after half a second.
  f.SetLocalPosition(at - glm::vec3(0, RISE_DEPTH, 0));
  engine::Tween::LocalMove(f, at, RISE_TIME).Ease(engine::Ease::OutBack).OnComplete(*this, [this, taken] {
    if (taken && taken->ActiveSelf()) fishActive_.push_back(taken);
  });
}

// Draws from fully risen fish only. When there are none, the count and both lists of living fish
// stay as they are and the result is empty.
engine::Ref<engine::Object> Pond::DisableRandomFish() {
  engine::Ref<engine::Object> taken = TakeRandomFrom(fishActive_);
  if (!taken) return {};
  fishCount_--;
  taken->SetActive(false);
  fish.push_back(taken);
  return taken;
}

// The fish object goes back to the reserve while a new good flies in its place. With no risen fish
// to take, the good starts from the pond's own position. Null means that the good could not be
// made.
Collectable* Pond::GenerateFish(glm::vec3 dropPosition, bool includeSound) {
  engine::Ref<engine::Object> taken = DisableRandomFish();
  glm::vec3 origin = taken ? taken->Position() : GetObject().Position();
  Collectable* good = CollectableManager::Instantiate(fishId);
  if (!good) {
    engine::Log::Error("No fish good to throw from the pond");
    return nullptr;
  }
  auto& random = engine::Engine::Current().random;
  engine::Object& o = good->GetObject();
  o.SetPosition(origin);
  o.SetEuler({float(random.Range(0, 360)), float(random.Range(0, 360)), float(random.Range(0, 360))});
  good->SetPhysical(true);
  // The good must not be picked up by touch in flight; whoever asked for the throw decides where
  // it goes.
  good->SetCollectableByTrigger(false);
  good->SetCollision(false);
  float flight = random.Range(FLIGHT_MIN, FLIGHT_MAX);
  if (engine::Rigidbody* body = good->Body())
    body->SetVelocity(ProjectileMotion::GetStartVelocity(origin, dropPosition, flight));
  engine::Ref<Collectable> ref(*good);
  // Collisions come back half-way down, so the fish neither hits the bank on its way up nor falls through.
  StartRoutine(CollideLater(ref, flight / 2));
  Events::PlayFX fx(fishUpVFXId, origin + glm::vec3(0, FX_RAISE, 0));
  fx.includeSFX = includeSound;
  if (fishUpVFXId >= 0) EventBroadcaster::Broadcast(fx);
  return good;
}

engine::Routine Pond::CollideLater(engine::Ref<Collectable> good, float wait) {
  co_await engine::Seconds(wait);
  if (good && !good->IsCollected()) good->SetCollision(true);
}

// Regrow reads this once per cycle, so a player who arrives during a wait shortens the next one,
// not the current one.
float Pond::CurrentRegenWait() const {
  return playerSensor && playerSensor->IsPlayerIn() ? regenWaitPlayerIn_ : regenWaitPlayerOut_;
}

// A pond with no stock counts as full, which keeps dragons from getting a task there.
bool Pond::StockFull() const { return !stock || stock->IsFull(); }

engine::Routine Pond::Regrow() {
  while (true) {
    co_await engine::Seconds(CurrentRegenWait());
    if (fishCount_ < capacity_) EnableRandomFish();
  }
}

// Rising fish cannot be chosen, so this may return null while HaveFish is true.
IHarvestable* Pond::GetRandomAliveHarvestable() {
  std::erase_if(fishActive_, [](const engine::Ref<engine::Object>& f) { return !f; });
  if (fishActive_.empty()) return nullptr;
  size_t i = size_t(engine::Engine::Current().random.Range(0, int(fishActive_.size())));
  return HarvestableOf(fishActive_[i].Get());
}

void Pond::SetDragonTasks(WorkerDragon& workerDragon) {
  // The pond's slots hold pond dragons only: anything else is given nothing.
  if (auto* fisher = workerDragon.GetObject().Get<IPondFisher>())
    if (auto task = CreatePondDragonTask(*fisher)) workerDragon.EnqueueTask(task);
}

std::shared_ptr<Pond::PondDragonTask> Pond::CreatePondDragonTask(IPondFisher& fisher) {
  if (!HaveFish() || StockFull()) return nullptr;
  return std::make_shared<PondDragonTask>(*this, fisher);
}

void Pond::OnDestroy() {
  for (auto& f : fish) Rests().at.erase(f.Get());
  for (auto& f : fishActive_) Rests().at.erase(f.Get());
}

void Pond::PondDragonTask::StartTask() {
  count_ = 0;
  done_ = false;
  // fisher_ is a plain pointer; this reference lets CancelTask see whether the fisher still exists
  // before calling it.
  fisherComponent_ = engine::Ref<engine::Component>(fisher_->FisherComponent());
  routine_ = fisher_->FisherComponent().StartRoutine(Fish());
}

engine::Routine Pond::PondDragonTask::Fish() {
  auto self = shared_from_this();  // the worker may let go of its task while it fishes
  fisher_->StartWaterBreath();
  while (true) {
    // Checked again before every attack interval, since other fishers can empty the water and the
    // stock can fill up meanwhile. The short wait before Done spaces out the next request for
    // work.
    if (!pond_ || !pond_->HaveFish() || pond_->StockFull()) {
      fisher_->StopWaterBreath();
      co_await engine::Seconds(EMPTY_WAIT);
      Done();
      co_return;
    }
    co_await engine::Seconds(fisher_->AttackInterval());
    // The pond may have gone during the wait; the check at the top of the loop then ends the task.
    if (!pond_) continue;
    // With an attack interval of 2 s, the counter passes 1 and 2 and a fish is caught at 6 s.
    if (++count_ < CATCH_EVERY) continue;
    count_ = 0;
    glm::vec3 drop = pond_->GetObject().Position();
    auto& points = pond_->fishDropPositions;
    if (!points.empty())
      if (engine::Object* p = points[size_t(engine::Engine::Current().random.Range(0, int(points.size())))].Get())
        drop = p->Position();
    // Stocking runs as its own routine, so its delay does not hold up the next attack.
    if (Collectable* fish = pond_->GenerateFish(drop, false))
      fisher_->FisherComponent().StartRoutine(StockLater(engine::Ref<Collectable>(*fish)));
  }
}

engine::Routine Pond::PondDragonTask::StockLater(engine::Ref<Collectable> fish) {
  auto self = shared_from_this();
  // Shorter than the shortest flight (0.7 s against 1.4 s), so the stock takes the good while it
  // is still in the air.
  co_await engine::Seconds(STOCK_DELAY);
  if (fish && pond_ && pond_->stock) pond_->stock->Stock(*fish);
}

void Pond::PondDragonTask::CancelTask() {
  routine_.Stop();
  // A task cancelled before StartTask has no component reference yet, so no breath is stopped, but
  // its end is still reported.
  if (fisherComponent_) fisher_->StopWaterBreath();
  Done();
}

void Pond::PondDragonTask::Done() {
  // Cancelling a finished task must not report its end twice; StartTask clears the flag for
  // another run.
  if (done_) return;
  done_ = true;
  onTaskDone_.OnNext();
}

}  // namespace tollmere
