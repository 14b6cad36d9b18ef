/*
 * Drives a carrier through a loop of states: idle, loading, taking off, transporting, feeding,
 * arriving, landing and idle again. The states own the timing and the decisions, while the
 * dragon's methods move goods, run tweens and set animator flags. Goods pass from the work place's
 * stock into the bag and from there to the session's receiver, one per timer step. The root object
 * carries the horizontal flight and the model, if set, the height. A stock from SetWorkPlace and a
 * receiver in the transport system are needed before goods can flow.
 */
#include "game/workplaces/transport.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/di/container.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/inventory_database_linker.h"
#include "game/workers/worker_dragon.h"

namespace tollmere {

// The session is a snapshot: a receiver set on the system later does not reach sessions already
// handed out. Without a receiver both fields stay empty.
TransportSession TransportSystem::CreateTransportSession() const {
  TransportSession session{.receiver = receiver_};
  if (receiver_)
    if (engine::Object* point = receiver_->GetReceivingPoint()) session.receivingPoint = *point;
  return session;
}

TransporterDragon::TransporterDragon() = default;
TransporterDragon::~TransporterDragon() = default;

void TransporterDragon::Initialize() {
  if (transportSystem_) session_ = transportSystem_->CreateTransportSession();
  // A bag with no capacity of its own gets DEFAULT_BAG; the worker's status, applied next,
  // replaces either value when there is a worker.
  if (bag) bag->SetCapacity(bag->Capacity() > 0 ? bag->Capacity() : DEFAULT_BAG);
  ApplyWorkerStatus();
  // Initialize can run again from StartCycle, so the flag keeps the status from being followed
  // twice.
  if (WorkerDragon* worker = workerDragon.Get(); worker && !followingStatus_) {
    followingStatus_ = true;
    worker->OnStatusChange().Subscribe(*this, [this] { ApplyWorkerStatus(); });
  }
}

void TransporterDragon::ApplyWorkerStatus() {
  WorkerDragon* worker = workerDragon.Get();
  if (!worker) return;
  // Status and buff speeds are factors on the base speed: 4 * 1.5 * 2 gives 12 units per second.
  ApplyStatus(DEFAULT_SPEED * worker->Status().speed * worker->Buff().AddStatus().speed, worker->Status().stackAmount);
}

void TransporterDragon::ApplyStatus(float speed, int stackAmount) {
  // MoveTo divides by speed_, so it must stay above zero; a product of 0 falls back to 4.
  speed_ = speed > 0 ? speed : DEFAULT_SPEED;
  if (bag) bag->SetCapacity(std::max(1, stackAmount));
}

void TransporterDragon::SetWorkPlace(uint64_t workPlaceId, AlignedStock& stock) {
  workPlaceStock_ = stock;
  // Linked once: a second hand-over of the same bag would load its saved goods a second time.
  if (bag && !linked_) {
    linked_ = true;
    InventoryDatabaseLinker::LinkDatabase(*bag, IdGenerator::Stock::WorkPlaceTransporter(workPlaceId));
  }
}

void TransporterDragon::StartCycle() {
  if (IsCycling()) return;
  // Tries again for a receiver that was not there when Initialize ran earlier.
  if (!session_.receiver) Initialize();
  auto& fsm = GetObject().Add<TransporterFSM>();
  fsm_ = fsm;
  idle_ = std::make_unique<Idle>(*this);
  loading_ = std::make_unique<Loading>(*this);
  takingOff_ = std::make_unique<TakingOff>(*this);
  transporting_ = std::make_unique<Transporting>(*this);
  feeding_ = std::make_unique<Feeding>(*this);
  arriving_ = std::make_unique<Arriving>(*this);
  landing_ = std::make_unique<Landing>(*this);
  constexpr int FINISH = TransporterFSM::FINISHED;
  fsm.AddTransition(*idle_, *loading_, FINISH);
  fsm.AddTransition(*loading_, *takingOff_, FINISH);
  fsm.AddTransition(*takingOff_, *transporting_, FINISH);
  fsm.AddTransition(*transporting_, *feeding_, FINISH);
  fsm.AddTransition(*feeding_, *arriving_, FINISH);
  fsm.AddTransition(*arriving_, *landing_, FINISH);
  fsm.AddTransition(*landing_, *idle_, FINISH);
  // CANCEL covers a need that ends midway: from loading straight back to idle, from the outward
  // flight or feeding to the flight home. Taking off has no such edge, so the climb is completed
  // and the first update of Transporting notices.
  fsm.AddTransition(*loading_, *idle_, CANCEL);
  fsm.AddTransition(*transporting_, *arriving_, CANCEL);
  fsm.AddTransition(*feeding_, *arriving_, CANCEL);
  fsm.StartRunning(*idle_);
}

bool TransporterDragon::IsCycling() const { return fsm_ && fsm_->IsRunning(); }

bool TransporterDragon::IsOnTrip() const {
  State<TransporterDragon>* at = CurrentState();
  return IsCycling() && at && at != idle_.get() && at != loading_.get();
}

State<TransporterDragon>* TransporterDragon::CurrentState() const { return fsm_ ? fsm_->CurrentState() : nullptr; }

void TransporterDragon::Sleep() {
  if (animator) animator->SetBool("isSleeping", true);
  if (sleepParticle) sleepParticle->SetActive(true);
  if (sleepingFace) sleepingFace->SetActive(true);
  if (awakeFace) awakeFace->SetActive(false);
}

void TransporterDragon::WakeUp() {
  if (animator) animator->SetBool("isSleeping", false);
  if (sleepParticle) sleepParticle->SetActive(false);
  if (sleepingFace) sleepingFace->SetActive(false);
  if (awakeFace) awakeFace->SetActive(true);
}

bool TransporterDragon::IsReceiverAvailable() const {
  return session_.receiver && session_.receiver->IsRequiring(transportingCollectableId);
}

void TransporterDragon::LoadFromStock() {
  // A monopolized stock is left alone; Loading simply tries again after its next delay.
  if (!workPlaceStock_ || !bag || workPlaceStock_->IsMonopolized()) return;
  if (!workPlaceStock_->Contains(transportingCollectableId)) return;
  if (Collectable* good = workPlaceStock_->Release(transportingCollectableId)) bag->Stock(*good);
}

// A missing bag counts as full here and as empty below, so neither Loading nor Feeding waits for
// it forever.
bool TransporterDragon::IsInventoryFull() const { return !bag || bag->IsFull(); }

bool TransporterDragon::IsInventoryEmpty() const { return !bag || bag->IsEmpty(); }

void TransporterDragon::SetFlying(bool flying) {
  if (animator) animator->SetBool("isFlying", flying);
}

engine::Tween TransporterDragon::TakeOff() {
  // The climb's target fixes x and z as they are now, so a horizontal move still running would be
  // pulled against it.
  movingTween_.Kill();
  heightTween_.Kill();
  SetFlying(true);
  engine::Object& body = rendererTransform ? *rendererTransform : GetObject();
  glm::vec3 at = body.Position();
  heightTween_ = engine::Tween::Move(body, {at.x, FLIGHT_HEIGHT, at.z}, TAKE_OFF_TIME).Ease(engine::Ease::OutQuad);
  return heightTween_;
}

engine::Tween TransporterDragon::Land() {
  movingTween_.Kill();
  heightTween_.Kill();
  SetFlying(false);
  engine::Object& body = rendererTransform ? *rendererTransform : GetObject();
  // Landing works in local space, unlike the climb: the model settles at height 0 relative to its
  // parent, wherever the root stands.
  glm::vec3 at = body.LocalPosition();
  heightTween_ = engine::Tween::LocalMove(body, {at.x, 0, at.z}, LAND_TIME).Ease(engine::Ease::OutQuad);
  return heightTween_;
}

void TransporterDragon::MoveTo(engine::Object* point) {
  movingTween_.Kill();
  glm::vec3 from = GetObject().Position();
  glm::vec3 to = point ? point->Position() : from;
  to.y = from.y;  // the height is the model's, raised apart
  float distance = glm::length(glm::vec2(to.x - from.x, to.z - from.z));
  // A distance of 10 at speed 4 takes 2.5 seconds. Without a point the target is the start, and
  // the time is 0.
  float time = distance / speed_;
  movingTween_ = engine::Tween::Move(GetObject(), to, time)
                     .Ease(engine::Ease::InOutQuad)
                     .FixedStep()
                     .OnComplete(*this, [this] { OnArrive.OnNext(); });
}

void TransporterDragon::StartMovingToReceiver() { MoveTo(session_.receivingPoint.Get()); }

void TransporterDragon::StartMovingToSlot() { MoveTo(slotPoint.Get()); }

void TransporterDragon::PauseMove(bool paused) {
  // With no move under way the call is lost, not remembered, so whoever starts a move while the
  // dragon is scared must pause it afterwards.
  if (!movingTween_.IsActive()) return;
  if (paused)
    movingTween_.Pause();
  else
    movingTween_.Play();
}

void TransporterDragon::Feed() {
  if (!bag || !session_.receiver || !bag->Contains(transportingCollectableId)) return;
  if (Collectable* good = bag->Release(transportingCollectableId)) {
    session_.receiver->Receive(*good);
    if (feedSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(feedSFXId, GetObject().Position()));
  }
}

void TransporterDragon::ReturnBagToStock() {
  if (!bag) return;
  while (!bag->IsEmpty()) {
    Collectable* good = bag->Release(transportingCollectableId);
    // Goods of another id are released by the id of the one Peek shows. If that yields nothing
    // either, the loop must end, or it would spin on a bag that never empties.
    if (!good) good = bag->Release(bag->Peek() ? bag->Peek()->Id() : transportingCollectableId);
    if (!good) return;
    if (workPlaceStock_)
      workPlaceStock_->Stock(*good);
    else
      return;
  }
}

void TransporterDragon::TurnTowards(glm::vec3 point) {
  glm::vec3 to = point - GetObject().Position();
  if (to.x * to.x + to.z * to.z < 1e-8f) return;  // no direction to face
  // With x first, a target along +z gives 0 degrees, along +x 90 and along -x -90.
  float yaw = glm::degrees(std::atan2(to.x, to.z));  // clockwise from forward, seen from above
  rotatingTween_.Kill();
  rotatingTween_ = engine::Tween::Rotate(GetObject(), {0, yaw, 0}, TURN_TIME).Ease(engine::Ease::InOutQuad);
}

void TransporterDragon::LookAtStock() {
  if (workPlaceStock_) TurnTowards(workPlaceStock_->GetObject().Position());
}

void TransporterDragon::LookAtReceivingPoint() {
  if (session_.receivingPoint) TurnTowards(session_.receivingPoint->Position());
}

void TransporterDragon::LookAtSlot() {
  if (slotPoint) TurnTowards(slotPoint->Position());
}

void TransporterDragon::LookAtReceiver() {
  if (session_.receiver)
    if (engine::Object* t = session_.receiver->Transform()) TurnTowards(t->Position());
}

void TransporterDragon::LookFront() {
  if (slotPoint) TurnTowards(slotPoint->Position() + slotPoint->Forward());
}

// States.

void TransporterDragon::Idle::OnEnter() {
  _target.LookFront();
  // Both ways into idle pass here, so leftovers of a trip and the goods of a cancelled loading go
  // back alike.
  _target.ReturnBagToStock();
  _target.Sleep();
}

void TransporterDragon::Idle::OnUpdate() {
  if (!_target.IsScared.Value() && _target.IsReceiverAvailable()) Finish();
}

void TransporterDragon::Idle::OnExit() { _target.WakeUp(); }

void TransporterDragon::Loading::OnEnter() {
  _timer = LOAD_DELAY;
  _target.LookAtStock();
}

void TransporterDragon::Loading::OnUpdate() {
  // Being scared comes first, so even a cancel waits until the fright is over.
  if (_target.IsScared.Value()) return;
  if (!_target.IsReceiverAvailable()) {
    FSMEvent(CANCEL);
    return;
  }
  // Nothing but a full bag sends the dragon off; with the stock run dry it stays here until more
  // goods come or the need ends.
  if (_target.IsInventoryFull()) {
    Finish();
    return;
  }
  _timer -= engine::Time::Delta();
  if (_timer <= 0) {
    // The timer restarts in full and drops the overshoot, so at most one good moves per update.
    // With 0.03 second frames, 0.05 falls to 0.02 and then -0.01: a good every second frame.
    _timer = LOAD_DELAY;
    _target.LoadFromStock();
  }
}

void TransporterDragon::TakingOff::OnEnter() {
  _target.TakeOff().OnComplete(_target, [this] { Finish(); });
}

void TransporterDragon::Transporting::OnEnter() {
  _target.StartMovingToReceiver();
  _target.OnArrive.First().Subscribe(_target.scaredWork_, [this] { Finish(); });
  _target.LookAtReceivingPoint();
  // Must follow the start of the move, since PauseMove ignores a tween that is not active.
  _target.IsScared.Subscribe(_target.scaredWork_, [this](bool scared) { _target.PauseMove(scared); });
}

void TransporterDragon::Transporting::OnUpdate() {
  if (!_target.IsReceiverAvailable()) FSMEvent(CANCEL);
}

// After a cancel the arrival subscription is still waiting; left alive, it would answer the
// landing point's OnArrive and call Finish from a state already left.
void TransporterDragon::Transporting::OnExit() { _target.scaredWork_.EndWork(); }

void TransporterDragon::Feeding::OnEnter() {
  _timer = FEED_DELAY;
  _target.LookAtReceiver();
}

void TransporterDragon::Feeding::OnUpdate() {
  if (_target.IsScared.Value()) return;
  if (!_target.IsReceiverAvailable()) {
    FSMEvent(CANCEL);
    return;
  }
  // Checked after the need, so a need that ends with the last good leaves by CANCEL; both edges
  // lead to Arriving.
  if (_target.IsInventoryEmpty()) {
    Finish();
    return;
  }
  _timer -= engine::Time::Delta();
  if (_timer <= 0) {
    _timer = FEED_DELAY;
    _target.Feed();
  }
}

void TransporterDragon::Arriving::OnEnter() {
  _target.OnArrive.First().Subscribe(_target.scaredWork_, [this] { Finish(); });
  // A cancelled outward flight may still be running; its completion would raise OnArrive and end
  // this state far from the slot.
  _target.movingTween_.Kill();
  _target.StartRoutine(_target.ReturnAfterPause());
  // The current value is skipped because no move exists yet; ReturnAfterPause reads it once the
  // flight home has begun.
  _target.IsScared.Skip(1).Subscribe(_target.scaredWork_, [this](bool scared) { _target.PauseMove(scared); });
}

void TransporterDragon::Arriving::OnExit() { _target.scaredWork_.EndWork(); }

void TransporterDragon::Landing::OnEnter() {
  _target.LookFront();
  _target.Land().OnComplete(_target, [this] { Finish(); });
}

engine::Routine TransporterDragon::ReturnAfterPause() {
  co_await engine::Seconds(RETURN_DELAY);
  // The routine belongs to the dragon, not to the state, so it checks that Arriving still holds
  // before moving anything.
  if (CurrentState() != arriving_.get()) co_return;
  LookAtSlot();
  StartMovingToSlot();
  // A fright that began during the pause found no tween to stop, so it is applied here.
  if (IsScared.Value()) PauseMove(true);
}

void TransportTask::StartTask() {
  // The cycle then runs on its own; CancelTask is empty and does not stop it.
  if (transporter_) transporter_->StartCycle();
}

}  // namespace tollmere
