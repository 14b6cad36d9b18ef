/*
 * Works through the queue that Add fills: Load pops the front entry and makes it if its
 * dependencies are registered, or else moves it to the back. A LoadProblems object lives for the
 * whole run and supplies the result.
 */
#include "game/foundation/data/database_loader.h"

#include "game/foundation/data/load_problems.h"

namespace tollmere {

DatabaseLoader& DatabaseLoader::Add(std::string name, std::vector<const std::type_info*> dependencies,
                                    std::function<void()> make) {
  queue_.push_back({std::move(name), std::move(dependencies), std::move(make)});
  return *this;
}

std::vector<std::string> DatabaseLoader::Load() {
  LoadProblems problems;
  size_t waitedInARow = 0;
  while (!queue_.empty()) {
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    bool ready = true;
    for (auto* type : entry.dependencies) ready = ready && DatabaseCenter::IsRegistered(*type);
    if (!ready) {
      queue_.push_back(std::move(entry));
      // With three entries left and all of them waiting, the count reaches 1 and 2 and the loop
      // goes on; at 3 it equals the queue size, so each has been tried since the last
      // registration.
      if (++waitedInARow < queue_.size()) continue;
      // A whole pass without a registration: what they wait for will never come.
      for (auto& stuck : queue_) {
        std::string missing;
        for (auto* type : stuck.dependencies)
          if (!DatabaseCenter::IsRegistered(*type))
            missing += (missing.empty() ? "" : ", ") + engine::ReadableName(*type);
        engine::Log::Error("database {} waits for {}, which is never registered", stuck.name, missing);
      }
      queue_.clear();
      break;
    }
    waitedInARow = 0;
    entry.make();
  }
  return problems.Take();
}

}  // namespace tollmere
