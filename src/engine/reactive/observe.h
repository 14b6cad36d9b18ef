#pragma once
// Streams that start from nothing, or from several streams: timers and the joining of streams.
//
//   Observe::Timer(BOARD_DELAY).Subscribe(*this, [this] { Board(); });
//   Observe::WhenAll(introDone, cameraArrived).Subscribe(*this, [this] { Unlock(); });
#include "engine/reactive/observable.h"

namespace engine {

struct Observe {
  // Once after `seconds` of game time (or real time), then completes. A wait of 0 lasts a frame.
  static Observable<int64_t> Timer(float seconds, bool unscaled = false) { return Ticks({seconds, 0, 0, unscaled}); }
  // After `first` seconds, then every `period`: 0, 1, 2 ... At most once a frame.
  static Observable<int64_t> Timer(float first, float period, bool unscaled = false) {
    return Ticks({first, period, 0, unscaled});
  }
  static Observable<int64_t> Every(float period, bool unscaled = false) { return Timer(period, period, unscaled); }
  static Observable<int64_t> Frames(int frames) { return Ticks({0, 0, std::max(1, frames), false}); }

  template <class T, class... More>
  static Observable<T> Merge(const Observable<T>& first, const More&... more) {
    Observable<T> merged = first;
    ((merged = merged.Merge(Observable<T>(more))), ...);
    return merged;
  }

  template <class T, class U, class F>
  static auto CombineLatest(Observable<T> a, Observable<U> b, F combine) {
    return a.CombineLatest(std::move(b), std::move(combine));
  }

  // Waits for every stream to complete, then gives the last value of each, in order, and completes.
  // A stream that completes without a value makes the whole complete without one.
  template <class T>
  static Observable<std::vector<T>> WhenAll(std::vector<Observable<T>> streams);
  template <class T, class... More>
  static Observable<std::vector<T>> WhenAll(const Observable<T>& first, const More&... more) {
    return WhenAll(std::vector<Observable<T>>{first, Observable<T>(more)...});
  }

 private:
  static Observable<int64_t> Ticks(TimerSettings timing);
};

inline Observable<int64_t> Observe::Ticks(TimerSettings timing) {
  return Observable<int64_t>([timing](Lifetime& scope, Sink<int64_t> sink) {
    auto count = std::make_shared<int64_t>(0);
    bool repeats = timing.period > 0 && timing.frames <= 0;
    TimerQueue::Current().Start(scope, timing, [count, repeats, sink] {
      sink.next((*count)++);
      if (!repeats) sink.completed();
    });
  });
}

template <class T>
Observable<std::vector<T>> Observe::WhenAll(std::vector<Observable<T>> streams) {
  using Values = std::vector<T>;
  return Observable<Values>([streams](Lifetime& scope, Sink<Values> sink) {
    struct State {
      std::vector<std::optional<T>> last;
      size_t open;
      bool done = false;
    };
    auto state = std::make_shared<State>(State{std::vector<std::optional<T>>(streams.size()), streams.size()});
    if (streams.empty()) {
      sink.next({});
      sink.completed();
      return;
    }
    for (size_t i = 0; i < streams.size(); i++) {
      streams[i].SubscribeInto(scope, Sink<T>{[state, i](const T& v) { state->last[i] = v; },
                                              [state, i, sink] {
                                                if (state->done) return;
                                                if (!state->last[i]) {
                                                  state->done = true;
                                                  sink.completed();
                                                  return;
                                                }
                                                if (--state->open > 0) return;
                                                state->done = true;
                                                Values values;
                                                for (auto& v : state->last) values.push_back(*v);
                                                sink.next(values);
                                                sink.completed();
                                              }});
    }
  });
}

}  // namespace engine
