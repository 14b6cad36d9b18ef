/*
 * Each operator returns a new Observable around a function that takes a scope and a sink, wraps
 * the sink and subscribes the wrapper to the source. Values then run from the source through the
 * wrapper's next to the caller's sink, and completion follows the same path. The source is
 * captured by copy, so a chain does not refer back to the object the operator was called on.
 * Counts, stored values and timer ids are created inside that function, so each run of it starts
 * with fresh state. The time-based operators also pass through the TimerQueue, with timers owned
 * by the same scope.
 */
#pragma once
// The operators of Observable. Included by observable.h; not for direct use.
#include "engine/reactive/timer_queue.h"

namespace engine {

template <class T>
Observable<T> Observable<T>::First() const {
  return Observable([source = *this](Lifetime& scope, Sink<T> sink) {
    // A scope of its own, so the source is let go of at the first value even when the chain goes on.
    auto inner = Scope::Within(scope);
    // The parent holds the inner scope until one of them ends, so a weak pointer is enough here.
    // The local inner also keeps it alive through SubscribeInto, where a property delivers its
    // current value at once and so ends the scope during the call.
    std::weak_ptr<Scope> weak = inner;
    source.SubscribeInto(*inner, Sink<T>{[weak, sink](const T& v) {
                                           auto s = weak.lock();
                                           if (!s || s->Ended()) return;
                                           // Ended before the value is passed on: if the handler
                                           // makes the source push again, the nested call sees
                                           // Ended and returns, so one value at most gets through.
                                           s->End();
                                           sink.next(v);
                                           sink.completed();
                                         },
                                         [weak, sink] {
                                           auto s = weak.lock();
                                           if (!s || s->Ended()) return;
                                           s->End();
                                           sink.completed();
                                         }});
  });
}

template <class T>
template <class P>
Observable<T> Observable<T>::Where(P predicate) const {
  return Observable([source = *this, predicate](Lifetime& scope, Sink<T> sink) {
    // The lambda is mutable so that a predicate whose call operator is not const can be used. It
    // holds its own copy, made for this subscription.
    source.SubscribeInto(scope, Sink<T>{[predicate, next = sink.next](const T& v) mutable {
                                          if (reactive_detail::Call(predicate, v)) next(v);
                                        },
                                        sink.completed});
  });
}

template <class T>
template <class F>
Observable<reactive_detail::CallResult<F, T>> Observable<T>::Select(F map) const {
  using U = reactive_detail::CallResult<F, T>;
  return Observable<U>([source = *this, map](Lifetime& scope, Sink<U> sink) {
    source.SubscribeInto(scope, Sink<T>{[map, next = sink.next](const T& v) mutable {
                                          next(reactive_detail::Call(map, v));
                                        },
                                        sink.completed});
  });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
  return Observable([source = *this, count](Lifetime& scope, Sink<T> sink) {
    // Shared, because a property calls a copy of next for its current value and the original for
    // later changes. Both must count down together: Skip(1) on a property drops the current value
    // and passes the first change. A count of 0 or less drops nothing.
    auto left = std::make_shared<int>(count);
    source.SubscribeInto(scope, Sink<T>{[left, next = sink.next](const T& v) {
                                          if (*left > 0)
                                            --*left;
                                          else
                                            next(v);
                                        },
                                        sink.completed});
  });
}

template <class T>
Observable<T> Observable<T>::Merge(Observable other) const {
  return Observable([a = *this, b = std::move(other)](Lifetime& scope, Sink<T> sink) {
    // Completes when both have.
    auto open = std::make_shared<int>(2);
    // Both subscriptions get a copy of this lambda, and the copies share one count: the first
    // completion takes it from 2 to 1, the second to 0, which calls done.
    auto completed = [open, done = sink.completed] {
      if (--*open == 0) done();
    };
    // The order shows when both sources deliver on subscribing: the values of a come out before
    // those of b.
    a.SubscribeInto(scope, Sink<T>{sink.next, completed});
    b.SubscribeInto(scope, Sink<T>{sink.next, completed});
  });
}

template <class T>
template <class U, class F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> Observable<T>::CombineLatest(Observable<U> other,
                                                                                                     F combine) const {
  using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
  return Observable<R>([a = *this, b = std::move(other), combine](Lifetime& scope, Sink<R> sink) {
    struct State {
      std::optional<T> first;
      std::optional<U> second;
      int open = 2;
      F combine;
    };
    auto state = std::make_shared<State>(State{{}, {}, 2, combine});
    auto emit = [state, next = sink.next] {
      // Stored values are kept after use, so each new one pairs with the latest from the other
      // side. If a gives 1, b gives 10 and a then gives 2, the results are combine(1, 10) and
      // combine(2, 10); the first 1 alone gives nothing.
      if (state->first && state->second) next(state->combine(*state->first, *state->second));
    };
    // Completes when both have, or as soon as one completes without ever producing.
    auto completedA = [state, done = sink.completed] {
      if (--state->open == 0 || !state->first) done();
    };
    auto completedB = [state, done = sink.completed] {
      if (--state->open == 0 || !state->second) done();
    };
    a.SubscribeInto(scope, Sink<T>{[state, emit](const T& v) {
                                     state->first = v;
                                     emit();
                                   },
                                   completedA});
    b.SubscribeInto(scope, Sink<U>{[state, emit](const U& v) {
                                     state->second = v;
                                     emit();
                                   },
                                   completedB});
  });
}

// Each value replaces the pending one and restarts the wait. With seconds at 0.3, values at 0 and
// 0.2 give one output, the second value, at the first timer step from 0.5 on.
template <class T>
Observable<T> Observable<T>::Debounce(float seconds, bool unscaled) const {
  return Observable([source = *this, seconds, unscaled](Lifetime& scope, Sink<T> sink) {
    struct State {
      std::optional<T> pending;
      TimerQueue::Id timer = 0;
    };
    auto state = std::make_shared<State>();
    auto timers = TimerQueue::Current().Linked();
    Lifetime* owner = &scope;  // the source calls back only while the scope lives
    source.SubscribeInto(
        scope, Sink<T>{[state, timers, owner, seconds, unscaled, next = sink.next](const T& v) {
                         state->pending = v;
                         // The id is 0 before the first value and after a firing. The queue
                         // numbers its timers from 1, so cancelling 0 does nothing.
                         timers.Cancel(state->timer);
                         // Pending and timer are cleared before next runs, because the handler may
                         // push a new value into the source; clearing them afterwards would wipe
                         // out that value and its timer id.
                         state->timer = timers.Start(*owner, {.seconds = seconds, .unscaled = unscaled}, [state, next] {
                           auto value = std::move(*state->pending);
                           state->pending.reset();
                           state->timer = 0;
                           next(value);
                         });
                       },
                       [state, timers, sink] {
                         // What was waiting goes out at once: the stream has ended.
                         timers.Cancel(state->timer);
                         // Empty if the timer has already delivered the last value, which is then
                         // not sent twice.
                         if (state->pending) {
                           auto value = std::move(*state->pending);
                           state->pending.reset();
                           sink.next(value);
                         }
                         sink.completed();
                       }});
  });
}

namespace reactive_detail {
template <class T>
Observable<T> Delayed(const Observable<T>& source, TimerSettings timing) {
  return Observable<T>([source, timing](Lifetime& scope, Sink<T> sink) {
    auto timers = TimerQueue::Current().Linked();
    Lifetime* owner = &scope;  // the source calls back only while the scope lives
    source.SubscribeInto(scope, Sink<T>{[timers, owner, timing, next = sink.next](const T& v) {
                                          // Each value gets a timer of its own and is copied into
                                          // it, as the reference may not outlast this call.
                                          timers.Start(*owner, timing, [next, v] { next(v); });
                                        },
                                        [timers, owner, timing, done = sink.completed] {
                                          // Completion waits just as long as the values. Started
                                          // after them, it has a higher id, so it still comes last
                                          // when due in the same frame.
                                          timers.Start(*owner, timing, done);
                                        }});
  });
}
}  // namespace reactive_detail

template <class T>
Observable<T> Observable<T>::Delay(float seconds, bool unscaled) const {
  return reactive_detail::Delayed(*this, {.seconds = seconds, .unscaled = unscaled});
}

template <class T>
Observable<T> Observable<T>::DelayFrames(int frames) const {
  // A frame count of 0 would make the timer go by seconds, so the least is 1. With 3, a value
  // arriving in frame 10 goes out in frame 13.
  return reactive_detail::Delayed(*this, {.frames = std::max(1, frames)});
}

template <class T>
Observable<Unit> Observable<T>::AsUnit() const {
  return Select([](const T&) { return Unit{}; });
}

}  // namespace engine
