#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   Routine Door::Open() {
//     co_await Seconds(OPEN_DELAY);
//     co_await Until([this] { return nobodyInside; });
//     co_await Slide();            // a routine can wait for another
//   }
//
// A routine always has an owner (a component, an object or a service) and ends with it. It starts at once and runs
// to its first wait. Never make a capturing lambda a coroutine: its captures die before the routine does.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Lifetime;

// What a routine is waiting for.
struct Wait {
  enum Kind { None, Seconds, UnscaledSeconds, Frames, Until, FixedStep, Child };
  Kind kind = None;
  double until = 0;  // a time for the two kinds of seconds
  uint64_t frame = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;
    bool done = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Waiting for a routine inside another runs it in place; the outer one goes on when it ends.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Waits. Each is co_awaited inside a routine.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
WaitAwaiter Seconds(float seconds);          // game time; a wait of 0 lasts one frame
WaitAwaiter UnscaledSeconds(float seconds);  // real time, not slowed by the time scale
WaitAwaiter NextFrame();
WaitAwaiter Frames(int count);
WaitAwaiter Until(std::function<bool()> condition);  // checked once a frame, first on the next frame
WaitAwaiter While(std::function<bool()> condition);
WaitAwaiter NextFixedStep();

// A running routine. Stopping it from inside itself is allowed: it ends at its next wait.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  void Stop();
  bool Running() const;
  explicit operator bool() const { return Running(); }

 private:
  friend class Routines;
  struct State;
  explicit RoutineHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// The engine's routine runner.
class Routines {
 public:
  Routines() = default;
  ~Routines();
  RoutineHandle Start(Lifetime& owner, Routine routine);
  void Step();       // resumes every routine whose wait is over (once a frame)
  void FixedStep();  // resumes those waiting for a fixed step
  size_t Count() const { return running_.size(); }

 private:
  void Advance(const std::shared_ptr<RoutineHandle::State>& s, bool fixed);
  void Resume(const std::shared_ptr<RoutineHandle::State>& s);
  std::vector<std::shared_ptr<RoutineHandle::State>> running_;
};

// Starts a routine owned by any lifetime (a service, a scene).
RoutineHandle StartRoutine(Lifetime& owner, Routine routine);

}  // namespace engine
