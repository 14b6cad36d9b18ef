#pragma once
// Lets a routine wait for a stream's next value:
//
//   auto egg = co_await NextValue(merchant.OnEggPurchased());
//
// The wait belongs to the routine: when the routine ends, so does its subscription. A property gives its value
// at once. The result is empty when the stream completes without a value.
#include <coroutine>
#include <optional>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/reactive/observable.h"

namespace engine {

template <class T>
class NextValueAwaiter {
 public:
  explicit NextValueAwaiter(const Observable<T>& stream) : state_(std::make_shared<State>()) {
    std::weak_ptr<State> weak = state_;
    stream.First().SubscribeInto(state_->scope, Sink<T>{[weak](const T& v) {
                                                          if (auto s = weak.lock()) s->value = v;
                                                        },
                                                        [weak] {
                                                          if (auto s = weak.lock()) s->done = true;
                                                        }});
  }
  bool await_ready() const noexcept { return state_->done; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    routine.promise().wait = Wait{Wait::Until, 0, Time::Frame() + 1, [s = state_] { return s->done; }};
  }
  std::optional<T> await_resume() { return std::move(state_->value); }

 private:
  struct State {
    Lifetime scope;  // ends the subscription when the wait is dropped
    std::optional<T> value;
    bool done = false;
  };
  std::shared_ptr<State> state_;
};

template <class T>
NextValueAwaiter<T> NextValue(const Observable<T>& stream) {
  return NextValueAwaiter<T>(stream);
}

}  // namespace engine
