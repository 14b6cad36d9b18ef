#pragma once
// The one queue of loading work: it runs a sequence's tasks strictly one after the other, keeps later sequences
// waiting, and tells the loading screen whether it is loading and how far.
#include <deque>

#include "engine/reactive/subscription.h"
#include "game/foundation/loading/loading_task.h"
#include "game/foundation/pool/singleton.h"
#include "game/foundation/screens_common/contexts.h"

namespace tollmere {

class LoadingManager : public Singleton<LoadingManager> {
 public:
  void PushLoadingSequence(LoadingSequence tasks);
  // (index of the running task + its progress) / number of tasks
  float GetProgressPercent() const;
  Contexts::LoadingContext& Context() { return context_; }
  bool Loading() const { return !current_.empty(); }

  void Update() override;

 private:
  void HandleLoadingTask(size_t index);
  void LoadNext();
  void CompleteLoading();

  Contexts::LoadingContext context_;
  std::deque<LoadingSequence> waiting_;
  LoadingSequence current_;
  size_t index_ = 0;
  engine::Subscription listening_;
};

}  // namespace tollmere
