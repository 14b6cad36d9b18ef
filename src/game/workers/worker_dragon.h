#pragma once
// A worker dragon of a dragon slot. Hidden until its egg hatches; then it is born, idles, and runs the tasks its
// work place hands it one after the other. Happy or scared, it pauses (DoNothing) and the running task is
// cancelled; the tasks still queued wait for the pause to end. Its wait between two actions is the work place's
// interval divided by its attack-speed power and the buffs it holds.
#include <deque>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/fsm/fsm.h"
#include "game/workers/worker_dragon_status.h"
#include "game/workplaces/dragon_task.h"

namespace tollmere {

class WorkerDragon;
class WorkerDragonFSM : public FSM<WorkerDragon> {};

class WorkerDragon : public engine::Component, public engine::Injectable<WorkerDragon> {
 public:
  static constexpr int START_WORKING = 1, STOP_WORKING = 2, DO_NOTHING = 4;
  static constexpr float BORN_SECONDS = 1.5f;
  static constexpr int EXECUTION_ORDER = -50;
  static constexpr const char* EFFICIENCY_BUFF = "efficiency";

  class Born;
  class Idle;
  class Working;
  class DoNothing;

  WorkerDragon();
  ~WorkerDragon() override;

  void Inject(WorkerDragonStatusProvider& workerDragonStatusProvider);
  void Initialize() {}

  // The slot calls both, in this order, whenever its work place's number of hatched dragons changes.
  void SetWorkPlaceType(DragonWorkPlaceType type);
  void SetWorkplaceData(float attackFrequency);

  void Hatch();       // shows the dragon and starts its machine in Born
  void Deactivate();  // a slot without a hatched dragon
  void PlayBornAnimation() {}
  bool IsActivated() const { return isActivated_; }
  engine::Observable<> OnHatched() const { return onHatched_; }

  void EnqueueTask(std::shared_ptr<IDragonTask> task);  // dropped before hatching
  bool IsIdle() const;                                  // idle with an empty queue: ready for new tasks
  size_t QueuedTaskCount() const { return _taskQueue.size(); }
  float GetAttackCooldown() const { return _resultAttackFrequency; }
  int GetAttackSpeedLevel() const;  // 0 while the kind is unset
  std::optional<DragonWorkPlaceType> WorkPlaceType() const { return _dragonWorkPlaceType; }
  const WorkerDragonStatus& Status() const { return _workerDragonStatus; }
  const WorkerDragonBuff& Buff() const { return _workerDragonBuff; }
  engine::Observable<> OnStatusChange() const { return onStatusChange_; }

  // The machine, for looks and checks: which state it is in (null before hatching).
  const WorkerDragonFSM* Machine() const { return _fsm; }
  bool InState(const State<WorkerDragon>* state) const { return _fsm && _fsm->CurrentState() == state; }
  const State<WorkerDragon>* BornState() const;
  const State<WorkerDragon>* IdleState() const;
  const State<WorkerDragon>* WorkingState() const;
  const State<WorkerDragon>* DoNothingState() const;

  void SetIdle();
  void SetDoNothing();
  void FinishDoNothing();
  void CancelCurrentTask();

  void AddBuff(const WorkerDragonStatus& status);  // the efficiency buff
  void RemoveBuff();
  void SetStatus(const WorkerDragonStatus& status) { _workerDragonStatus = status; }
  void LoadStatus();
  void SetResultAttackFrequnency();
  void OnLevelUpCallback(const WorkerDragonLevelUpPayload& payload);

 private:
  friend class Working;
  void Event(int eventId);

  bool isActivated_ = false;
  std::deque<std::shared_ptr<IDragonTask>> _taskQueue;
  WorkerDragonFSM* _fsm = nullptr;
  engine::Subject<> onStatusChange_, onHatched_;
  WorkerDragonStatus _workerDragonStatus{};
  WorkerDragonBuff _workerDragonBuff;
  WorkerDragonStatusProvider* _workerDragonStatusProvider = nullptr;
  std::optional<DragonWorkPlaceType> _dragonWorkPlaceType;
  std::unique_ptr<Born> born_;
  std::unique_ptr<Idle> idle_;
  std::unique_ptr<Working> _workingState;
  std::unique_ptr<DoNothing> doNothing_;
  float _workPlaceAttackFrequency = 1;
  float _resultAttackFrequency = 1;
};

}  // namespace tollmere
