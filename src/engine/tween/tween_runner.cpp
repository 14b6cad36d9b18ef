/*
 * Keeps the shared list of tweens and advances it from two engine phases, each pass taking the
 * tweens whose fixedStep flag matches. Killed and nested tweens are dropped from the list in Step.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_state.h"

namespace engine {

TweenRunner::TweenRunner() {
  Engine::Current().On(Phase::Tweens, *this, [this] { Step(false); });
  Engine::Current().On(Phase::FixedStep, *this, [this] { Step(true); });
}

TweenRunner& TweenRunner::Current() { return Engine::Current().Service<TweenRunner>(); }

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

size_t TweenRunner::Count() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->killed && !t->nested; }));
}

int TweenRunner::KillOn(const Object& o, bool complete) {
  int killed = 0;
  // Works on a copy, since the callbacks a kill fires may add tweens and reallocate tweens_.
  auto list = tweens_;
  for (auto& t : list) {
    if (t->killed) continue;
    // A nested tween is left to the track that holds it, so it is not counted twice.
    if (t->hasTarget && t->target.Get() == &o && !t->nested) {
      t->Kill(complete);
      killed++;
    } else if (t->track) {
      killed += t->track->KillOn(o, complete);
    }
  }
  return killed;
}

void TweenRunner::Step(bool fixed) {
  // Tweens made while stepping wait for the next step.
  std::erase_if(tweens_, [](auto& t) { return t->killed || t->nested; });
  auto list = tweens_;
  float delta = fixed ? Clock::FIXED_STEP : 0;
  for (auto& t : list) {
    if (t->fixedStep != fixed || t->nested) continue;
    // Picked per tween, since scaled and real-time tweens share this pass.
    if (!fixed) delta = t->unscaled ? Time::UnscaledDelta() : Time::Delta();
    t->Advance(delta);
  }
  std::erase_if(tweens_, [](auto& t) { return t->killed || t->nested; });
}

}  // namespace engine
