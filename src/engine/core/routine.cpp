/*
 * Drives coroutines from frame to frame. Start takes the coroutine out of its Routine, ties it to
 * the owner's end and runs it to its first wait; Step and FixedStep then test the wait of the
 * innermost routine and call Resume once it is over. Nested routines are linked through the child
 * field of the waiting promise.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace engine {

// Shared by the runner and the handles. A null top means the routine has ended; running is true
// only while Resume is executing its code.
struct RoutineHandle::State {
  Routine::Handle top;
  engine::Tie tie;
  bool running = false;
  bool stopped = false;
  Routines* owner = nullptr;
  void Destroy() {
    // Emptied before destroy, because destructors of the coroutine's locals may call back into
    // Destroy.
    if (top) std::exchange(top, {}).destroy();
    tie.Cut();
  }
};

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("A routine threw: {}", e.what());
  }
  std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  if (!handle_) return false;
  parent.promise().child = handle_;
  parent.promise().wait = {Wait::Child};
  handle_.resume();
  if (handle_.promise().done) {
    // The link goes before the outer routine continues, since the child's frame may die with the
    // awaited Routine.
    parent.promise().child = {};
    return false;  // finished without waiting: the outer routine goes straight on
  }
  return true;
}

static uint64_t NextFrameNumber() { return Time::Frame() + 1; }

WaitAwaiter Seconds(float seconds) {
  return {{Wait::Seconds, Time::Now() + std::max(0.f, seconds), NextFrameNumber(), nullptr}};
}
WaitAwaiter UnscaledSeconds(float seconds) {
  return {{Wait::UnscaledSeconds, Time::UnscaledNow() + std::max(0.f, seconds), NextFrameNumber(), nullptr}};
}
WaitAwaiter NextFrame() { return Frames(1); }
WaitAwaiter Frames(int count) {
  // At least one frame: Frames(0) called in frame 10 is ready in frame 11.
  return {{Wait::Frames, 0, Time::Frame() + static_cast<uint64_t>(std::max(1, count)), nullptr}};
}
WaitAwaiter Until(std::function<bool()> condition) {
  return {{Wait::Until, 0, NextFrameNumber(), std::move(condition)}};
}
WaitAwaiter While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}
WaitAwaiter NextFixedStep() { return {{Wait::FixedStep, 0, 0, nullptr}}; }

void RoutineHandle::Stop() {
  if (!state_) return;
  state_->stopped = true;
  // A coroutine may be destroyed only while suspended, so one that stops itself is just flagged
  // here and Resume destroys it afterwards.
  if (!state_->running) state_->Destroy();
  state_.reset();
}

bool RoutineHandle::Running() const { return state_ && state_->top && !state_->stopped; }

Routines::~Routines() {
  for (auto& s : running_) s->Destroy();
}

RoutineHandle Routines::Start(Lifetime& owner, Routine routine) {
  auto s = std::make_shared<RoutineHandle::State>();
  s->top = routine.Release();
  s->owner = this;
  if (!s->top) return {};
  // Weak, so the owner's callback does not keep a finished state alive.
  std::weak_ptr<RoutineHandle::State> weak = s;
  s->tie = owner.OnEnd([weak] {
    if (auto state = weak.lock()) {
      state->stopped = true;
      if (!state->running) state->Destroy();
    }
  });
  running_.push_back(s);
  Resume(s);
  return RoutineHandle(s);
}

void Routines::Resume(const std::shared_ptr<RoutineHandle::State>& s) {
  // Resume the innermost routine; as each finishes, its caller goes on in the same frame.
  std::vector<Routine::Handle> chain{s->top};
  while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
  s->running = true;
  chain.back().resume();
  // A stop made during the resume ends the climb here, before any caller runs on.
  while (!s->stopped && chain.back().promise().done && chain.size() > 1) {
    chain.pop_back();
    chain.back().promise().child = {};
    chain.back().resume();
  }
  s->running = false;
  if (s->stopped || s->top.promise().done) s->Destroy();
}

void Routines::Advance(const std::shared_ptr<RoutineHandle::State>& s, bool fixed) {
  if (!s->top || s->stopped) return;
  Routine::Handle leaf = s->top;
  while (leaf.promise().child) leaf = leaf.promise().child;
  const Wait& w = leaf.promise().wait;
  bool ready = false;
  if (fixed) {
    ready = w.kind == Wait::FixedStep;
  } else if (w.kind != Wait::FixedStep && Time::Frame() >= w.frame) {
    switch (w.kind) {
      case Wait::Seconds: ready = Time::Now() >= w.until; break;
      case Wait::UnscaledSeconds: ready = Time::UnscaledNow() >= w.until; break;
      case Wait::Until: ready = !w.condition || w.condition(); break;
      // Frames needs no more than the frame test above.
      default: ready = true; break;
    }
  }
  if (ready && !s->stopped) Resume(s);
}

void Routines::Step() {
  // Routines started during the pass have already run to their first wait, so they are left for
  // the next one.
  size_t count = running_.size();
  for (size_t i = 0; i < count; i++) {
    // A copy, because a routine that starts another can make running_ reallocate.
    auto s = running_[i];
    Advance(s, false);
  }
  std::erase_if(running_, [](auto& s) { return !s->top; });
}

// An entry advances once per pass, so a routine that waits for a fixed step again resumes in the
// next pass.
void Routines::FixedStep() {
  size_t count = running_.size();
  for (size_t i = 0; i < count; i++) {
    auto s = running_[i];
    Advance(s, true);
  }
  std::erase_if(running_, [](auto& s) { return !s->top; });
}

RoutineHandle StartRoutine(Lifetime& owner, Routine routine) {
  return Engine::Current().routines.Start(owner, std::move(routine));
}

}  // namespace engine
