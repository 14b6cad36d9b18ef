#pragma once
// The work a worker dragon is given. A work place's production component hands an idle worker at most one task
// per request; a task reports its end once per finish or cancel, and may be cancelled after it has finished.
#include "engine/reactive/observable.h"

namespace tollmere {

class WorkerDragon;

class IDragonTask {
 public:
  virtual ~IDragonTask() = default;
  virtual engine::Observable<> OnTaskDone() const = 0;
  virtual void StartTask() = 0;
  virtual void CancelTask() = 0;
};

class IDragonTaskProvider {
 public:
  virtual ~IDragonTaskProvider() = default;
  virtual void Initialize() = 0;  // the work place is unlocked: production starts
  virtual void SetDragonTasks(WorkerDragon& workerDragon) = 0;
};

}  // namespace tollmere
