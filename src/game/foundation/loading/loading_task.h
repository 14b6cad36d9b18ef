#pragma once
// One step of loading. A task tells that it is done exactly once: inside StartTask, or frames later.
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class ILoadingTask {
 public:
  virtual ~ILoadingTask() = default;
  engine::Observable<engine::Unit> OnTaskDone() const { return done_; }
  virtual float Progress() const = 0;
  virtual void StartTask() = 0;

 protected:
  void Done() { done_.OnNext(engine::Unit{}); }

 private:
  engine::Subject<engine::Unit> done_;
};

using LoadingSequence = std::vector<std::shared_ptr<ILoadingTask>>;

// Runs an action and is done at once.
class ActionLoadingTask : public ILoadingTask {
 public:
  explicit ActionLoadingTask(std::function<void()> action) : action_(std::move(action)) {}
  float Progress() const override { return 0; }
  void StartTask() override {
    action_();
    Done();
  }

 private:
  std::function<void()> action_;
};

// Waits a while of game time, on a routine owned by `owner`.
class DelayLoader : public ILoadingTask {
 public:
  DelayLoader(engine::Lifetime& owner, float seconds) : owner_(owner), seconds_(seconds) {}
  float Progress() const override { return 0; }
  void StartTask() override { engine::StartRoutine(owner_, Wait()); }

 private:
  engine::Routine Wait() {
    co_await engine::Seconds(seconds_);
    Done();
  }
  engine::Lifetime& owner_;
  float seconds_;
};

}  // namespace tollmere
