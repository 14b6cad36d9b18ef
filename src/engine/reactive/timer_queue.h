#pragma once
// The timers of streams (timers, debounces and delays): an engine service that fires them on Phase::Timers.
// Every timer is tied to an owner and ends with it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

struct TimerSettings {
  float seconds = 0;  // the first wait; a wait of 0 lasts a frame
  float period = 0;   // above 0: fires again every period after the first
  int frames = 0;     // above 0: waits this many frames instead of seconds
  bool unscaled = false;
};

class TimerQueue : public Lifetime {
 public:
  using Id = uint64_t;
  TimerQueue();  // hooks itself on the running engine
  ~TimerQueue() override;
  static TimerQueue& Current();

  Id Start(Lifetime& owner, TimerSettings timing, std::function<void()> fire);
  void Cancel(Id id);
  size_t Count() const;

  struct State;
  // A hold on the queue that outlives it safely: once the queue has gone, it starts and cancels nothing.
  class Link {
   public:
    Id Start(Lifetime& owner, TimerSettings timing, std::function<void()> fire) const;
    void Cancel(Id id) const;

   private:
    friend class TimerQueue;
    explicit Link(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
  };
  Link Linked() const { return Link(state_); }

 private:
  void Step();
  std::shared_ptr<State> state_;
};

}  // namespace engine
