#pragma once
// A lifetime is what work is tied to: subscriptions, timers, tweens and routines end when their lifetime ends.
// Components and objects are lifetimes; so is every service. Work without an owner cannot be written.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Lifetime;

// One ending tied to a lifetime. Cutting it forgets the ending without running it.
class Tie {
 public:
  Tie() = default;
  void Cut();
  explicit operator bool() const { return !ties_.expired(); }

 private:
  friend class Lifetime;
  struct Ties;
  Tie(std::weak_ptr<Ties> ties, uint64_t id) : ties_(std::move(ties)), id_(id) {}
  std::weak_ptr<Ties> ties_;
  uint64_t id_ = 0;
};

class Lifetime {
 public:
  Lifetime();
  virtual ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // `end` runs once when this lifetime ends (newest first), unless the tie is cut before.
  Tie OnEnd(std::function<void()> end);
  // Runs every ending and forgets them. The lifetime can take new work afterwards (a pooled clone's next life).
  void EndWork();
  size_t TiedCount() const;

 private:
  std::shared_ptr<Tie::Ties> ties_;
};

}  // namespace engine
