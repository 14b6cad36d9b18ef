#pragma once
// A scope: a lifetime that ends with its parent, or earlier when asked. A stream's subscription lives in one, so
// disposing it early, or the owner ending, ends every inner subscription and timer of the chain together.
#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

class Scope : public Lifetime, public std::enable_shared_from_this<Scope> {
 public:
  // The parent keeps the scope alive until one of them ends.
  static std::shared_ptr<Scope> Within(Lifetime& parent);
  void End();
  bool Ended() const { return ended_; }

 private:
  Tie tie_;
  bool ended_ = false;
};

}  // namespace engine
