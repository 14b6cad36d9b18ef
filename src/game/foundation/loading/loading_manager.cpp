/*
 * Runs loading sequences one after another and each task within them in order, moving on when a
 * task reports that it is done. Sequences pushed meanwhile wait their turn, and loading counts as
 * finished only when none is left.
 */
#include "game/foundation/loading/loading_manager.h"

namespace tollmere {

void LoadingManager::PushLoadingSequence(LoadingSequence tasks) {
  if (!current_.empty()) {
    waiting_.push_back(std::move(tasks));
    return;
  }
  SetEnabled(true);
  context_.IsLoading = true;
  current_ = std::move(tasks);
  HandleLoadingTask(0);
}

float LoadingManager::GetProgressPercent() const {
  if (current_.empty()) return 1;
  float running = index_ < current_.size() ? current_[index_]->Progress() : 0;
  // Tasks weigh the same whatever their length: with four tasks, the second half done gives (1 +
  // 0.5) / 4 = 0.375.
  return (static_cast<float>(index_) + running) / static_cast<float>(current_.size());
}

void LoadingManager::HandleLoadingTask(size_t index) {
  index_ = index;
  if (index < current_.size()) {
    // The task's creator may listen too; it subscribed first, so it hears first.
    auto task = current_[index];
    // Subscribed before the start, so a task that finishes inside StartTask is still heard.
    listening_ = task->OnTaskDone().Subscribe(*this, [this] { LoadNext(); });
    task->StartTask();
    return;
  }
  if (!waiting_.empty()) {
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    HandleLoadingTask(0);
    return;
  }
  CompleteLoading();
}

void LoadingManager::LoadNext() {
  listening_.Dispose();
  HandleLoadingTask(index_ + 1);
}

void LoadingManager::CompleteLoading() {
  context_.LoadingProgress = 1;
  context_.IsLoading = false;
  current_.clear();
  SetEnabled(false);
}

void LoadingManager::Update() {
  if (!current_.empty()) context_.LoadingProgress = GetProgressPercent();
}

}  // namespace tollmere
