#pragma once
// The handle of one subscription: it ends with its owner, or earlier through Dispose.
#include <memory>

#include "engine/reactive/scope.h"

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Scope> scope) : scope_(std::move(scope)) {}
  void Dispose() {
    if (auto s = scope_.lock()) s->End();
    scope_.reset();
  }
  bool Active() const {
    auto s = scope_.lock();
    return s && !s->Ended();
  }
  explicit operator bool() const { return Active(); }

 private:
  std::weak_ptr<Scope> scope_;
};

}  // namespace engine
