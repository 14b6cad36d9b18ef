#pragma once
// A stream of values: subjects, properties, collections and timers are streams, and operators make new ones.
//
//   stageClear.First().Subscribe(*this, [this] { SetEnable(false); });
//   onInventoryUpdated.Debounce(SAVE_QUIET_TIME).Subscribe(*this, [this] { Save(); });
//
// Subscribe always takes an owner; the subscription, and every inner subscription and timer of the chain, ends
// when the owner ends, when the stream completes or when the returned handle is disposed. A handler may take the
// value or nothing.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/scope.h"
#include "engine/reactive/subscription.h"
#include "engine/reactive/unit.h"

namespace engine {

// Where a stream sends what it produces.
template <class T>
struct Sink {
  std::function<void(const T&)> next;
  std::function<void()> completed;
};

namespace reactive_detail {
// Handlers may ignore the value.
template <class F, class T>
decltype(auto) Call(F& f, const T& value) {
  if constexpr (std::is_invocable_v<F&, const T&>)
    return f(value);
  else
    return f();
}
template <class F, class T>
using CallResult = std::decay_t<decltype(Call(std::declval<F&>(), std::declval<const T&>()))>;
}  // namespace reactive_detail

template <class T = Unit>
class Observable {
 public:
  using Value = T;
  using Source = std::function<void(Lifetime& scope, Sink<T> sink)>;

  Observable() = default;  // a stream that never produces anything
  explicit Observable(Source source) : source_(std::make_shared<const Source>(std::move(source))) {}

  template <class F>
  Subscription Subscribe(Lifetime& owner, F onNext) const {
    return Subscribe(owner, std::move(onNext), [] {});
  }

  template <class F, class G>
    requires std::invocable<G&>
  Subscription Subscribe(Lifetime& owner, F onNext, G onCompleted) const {
    auto scope = Scope::Within(owner);
    std::weak_ptr<Scope> weak = scope;
    Sink<T> sink{[weak, f = std::move(onNext)](const T& v) mutable {
                   if (auto s = weak.lock(); s && !s->Ended()) reactive_detail::Call(f, v);
                 },
                 [weak, g = std::move(onCompleted)]() mutable {
                   if (auto s = weak.lock(); s && !s->Ended()) {
                     s->End();
                     g();
                   }
                 }};
    SubscribeInto(*scope, std::move(sink));
    return Subscription(weak);
  }

  // Subscribes a sink inside a scope the caller holds; the operators build on this.
  void SubscribeInto(Lifetime& scope, Sink<T> sink) const {
    if (source_) (*source_)(scope, std::move(sink));
  }

  // Operators. Each returns a new stream and leaves this one as it was.
  Observable First() const;
  template <class P>
  Observable Where(P predicate) const;
  template <class F>
  Observable<reactive_detail::CallResult<F, T>> Select(F map) const;
  Observable Skip(int count) const;
  Observable Merge(Observable other) const;
  // Once both have produced, combine(latest of this, latest of other) on every value of either.
  template <class U, class F>
  Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> CombineLatest(Observable<U> other,
                                                                                      F combine) const;
  // Passes a value on once `seconds` have gone by without another.
  Observable Debounce(float seconds, bool unscaled = false) const;
  Observable Delay(float seconds, bool unscaled = false) const;
  Observable DelayFrames(int frames) const;
  Observable<Unit> AsUnit() const;

 private:
  std::shared_ptr<const Source> source_;
};

}  // namespace engine

#include "engine/reactive/operators.h"
