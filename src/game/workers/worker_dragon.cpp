/*
 * Works through a worker's task queue with a state machine that is built once, at hatching.
 * EnqueueTask only fills the queue; Idle notices it on an update, and Working then takes one task
 * after another until none is left. Alongside this, the worker combines its power values with a
 * buff into an attack frequency and signals status changes to its listeners. Values are loaded
 * only when both the work place type and the status provider are known.
 */
#include "game/workers/worker_dragon.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/di/container.h"

namespace tollmere {

// Tasks given during the countdown wait in the queue, because Idle is the first state that looks
// at it.
class WorkerDragon::Born : public State<WorkerDragon> {
 public:
  using State::State;
  void OnEnter() override { timer_ = BORN_SECONDS; }
  void OnUpdate() override {
    timer_ -= engine::Time::Delta();
    if (timer_ <= 0) Finish();
  }

 private:
  float timer_ = 0;
};

class WorkerDragon::Idle : public State<WorkerDragon> {
 public:
  using State::State;
  // Polling, rather than an event from EnqueueTask, also finds tasks that were queued while the
  // worker was being born or doing nothing.
  void OnUpdate() override {
    if (!_target._taskQueue.empty()) FSMEvent(START_WORKING);
  }
};

// Owns the running task together with the subscription to its end. Any event that leaves this
// state cancels the task; when the queue has simply run out, current_ is already empty and nothing
// is cancelled.
class WorkerDragon::Working : public State<WorkerDragon> {
 public:
  using State::State;
  void OnEnter() override { StartNext(); }
  void OnExit() override { Drop(); }

  // The running task is let go (cancelled) and the next one, if any, starts.
  void CancelCurrent() {
    Drop();
    if (_target._taskQueue.empty())
      FSMEvent(STOP_WORKING);
    else
      StartNext();
  }

 private:
  void StartNext() {
    if (_target._taskQueue.empty()) {
      FSMEvent(STOP_WORKING);
      return;
    }
    current_ = _target._taskQueue.front();
    _target._taskQueue.pop_front();
    taskDone_ = std::make_unique<engine::Lifetime>();
    // Subscribed before the start, or a task that finishes inside StartTask would never be noticed
    // and the worker would hang in this state.
    current_->OnTaskDone().First().Subscribe(*taskDone_, [this] { TaskDone(); });
    // The task may finish at once: keep it alive through its own start.
    auto running = current_;
    running->StartTask();
  }
  // The finished task is released without a cancel, unlike in Drop.
  void TaskDone() {
    current_.reset();
    taskDone_.reset();
    if (_target._taskQueue.empty())
      FSMEvent(STOP_WORKING);
    else
      StartNext();
  }
  void Drop() {
    taskDone_.reset();  // the cancel's own done signal is not a finish
    // The move empties current_ before CancelTask runs, so a call that comes back here finds
    // nothing to cancel a second time.
    if (auto task = std::move(current_)) task->CancelTask();
  }

  std::shared_ptr<IDragonTask> current_;
  std::unique_ptr<engine::Lifetime> taskDone_;
};

// Has no hooks: tasks may still be queued, but none starts until FINISHED leads back to Idle.
class WorkerDragon::DoNothing : public State<WorkerDragon> {
 public:
  using State::State;
};

WorkerDragon::WorkerDragon() = default;
// Defined here, where the state classes are complete, as destroying the unique_ptr members
// requires.
WorkerDragon::~WorkerDragon() = default;

void WorkerDragon::Inject(WorkerDragonStatusProvider& workerDragonStatusProvider) {
  _workerDragonStatusProvider = &workerDragonStatusProvider;
  workerDragonStatusProvider.RegisterCallback(*this, [this](const WorkerDragonLevelUpPayload& p) { OnLevelUpCallback(p); });
}

void WorkerDragon::SetWorkPlaceType(DragonWorkPlaceType type) {
  _dragonWorkPlaceType = type;
  LoadStatus();
}

void WorkerDragon::SetWorkplaceData(float attackFrequency) {
  _workPlaceAttackFrequency = attackFrequency;
  SetResultAttackFrequnency();
}

// A later call, for instance after Deactivate, only shows the object again; the machine and the
// queue are kept and onHatched_ is not raised twice.
void WorkerDragon::Hatch() {
  GetObject().SetActive(true);
  isActivated_ = true;
  if (_fsm) return;  // a worker hatches once
  _fsm = &GetObject().Add<WorkerDragonFSM>();
  born_ = std::make_unique<Born>(*this);
  idle_ = std::make_unique<Idle>(*this);
  _workingState = std::make_unique<Working>(*this);
  doNothing_ = std::make_unique<DoNothing>(*this);
  _fsm->AddStates({born_.get(), idle_.get(), _workingState.get(), doNothing_.get()});
  _fsm->AddTransition(*born_, *idle_, WorkerDragonFSM::FINISHED);
  _fsm->AddTransition(*idle_, *_workingState, START_WORKING);
  _fsm->AddTransition(*_workingState, *idle_, STOP_WORKING);
  _fsm->AddTransition(*doNothing_, *idle_, WorkerDragonFSM::FINISHED);
  // Reaches a working dragon too, whose task is then cancelled as Working is left.
  _fsm->AddGlobalTransition(*doNothing_, DO_NOTHING);
  _fsm->SetInitialState(*born_);
  _fsm->StartRunning();
  onHatched_.OnNext();
}

void WorkerDragon::Deactivate() { GetObject().SetActive(false); }

void WorkerDragon::EnqueueTask(std::shared_ptr<IDragonTask> task) {
  // A task offered before hatching is dropped, not kept for later.
  if (!isActivated_ || !task) return;
  _taskQueue.push_back(std::move(task));
}

// A queued task already counts as busy, even in the frames before Idle has reacted to it.
bool WorkerDragon::IsIdle() const { return _fsm && _fsm->CurrentState() == idle_.get() && _taskQueue.empty(); }

const State<WorkerDragon>* WorkerDragon::BornState() const { return born_.get(); }
const State<WorkerDragon>* WorkerDragon::IdleState() const { return idle_.get(); }
const State<WorkerDragon>* WorkerDragon::WorkingState() const { return _workingState.get(); }
const State<WorkerDragon>* WorkerDragon::DoNothingState() const { return doNothing_.get(); }

int WorkerDragon::GetAttackSpeedLevel() const {
  if (!_dragonWorkPlaceType || !_workerDragonStatusProvider) return 0;
  return _workerDragonStatusProvider->GetLevel(WorkerPowerType::AttackSpeed, *_dragonWorkPlaceType);
}

// Before hatching there is no machine, and events are ignored.
void WorkerDragon::Event(int eventId) {
  if (_fsm) _fsm->Event(eventId);
}

// Only Working reacts to this event. The running task is cancelled, but the queue is kept, so Idle
// starts the next task on a later update.
void WorkerDragon::SetIdle() { Event(STOP_WORKING); }
void WorkerDragon::SetDoNothing() { Event(DO_NOTHING); }
void WorkerDragon::FinishDoNothing() { Event(WorkerDragonFSM::FINISHED); }

void WorkerDragon::CancelCurrentTask() {
  // The other states run no task. Waiting tasks are untouched, and the next one starts at once.
  if (InState(_workingState.get())) _workingState->CancelCurrent();
}

void WorkerDragon::AddBuff(const WorkerDragonStatus& status) {
  _workerDragonBuff.AddBuff(EFFICIENCY_BUFF, status);
  // Recalculated before the signal, so listeners that read the worker in their callback see the
  // new value.
  SetResultAttackFrequnency();
  onStatusChange_.OnNext();
}

void WorkerDragon::RemoveBuff() {
  _workerDragonBuff.RemoveBuff(EFFICIENCY_BUFF);
  SetResultAttackFrequnency();
  onStatusChange_.OnNext();
}

void WorkerDragon::LoadStatus() {
  if (!_dragonWorkPlaceType || !_workerDragonStatusProvider) return;
  DragonWorkPlaceType type = *_dragonWorkPlaceType;
  auto& p = *_workerDragonStatusProvider;
  _workerDragonStatus = {.attackSpeed = p.GetFloatPowerValue(WorkerPowerType::AttackSpeed, type),
                         .speed = p.GetFloatPowerValue(WorkerPowerType::T_Speed, type),
                         .stockBonus = p.GetIntPowerValue(WorkerPowerType::StockBonus, type),
                         .stackAmount = p.GetIntPowerValue(WorkerPowerType::T_StackAmount, type)};
  SetResultAttackFrequnency();
  onStatusChange_.OnNext();
}

void WorkerDragon::SetResultAttackFrequnency() {
  // Power and buff multiply: a work place value of 3 with attack speed 2 and buff 1.5 gives a
  // factor of 3 and a result of 1. A larger factor makes the result smaller.
  float factor = _workerDragonStatus.attackSpeed * _workerDragonBuff.AddStatus().attackSpeed;
  // A power table without a value for this kind gives 0: act at the work place's own pace, never divide by it.
  if (factor <= 0) factor = 1;
  _resultAttackFrequency = _workPlaceAttackFrequency / factor;
}

void WorkerDragon::OnLevelUpCallback(const WorkerDragonLevelUpPayload& payload) {
  // Level-ups of other work places are ignored; a matching one reloads all four values, whichever
  // power rose.
  if (_dragonWorkPlaceType && payload.workPlaceType == *_dragonWorkPlaceType) LoadStatus();
}

}  // namespace tollmere
