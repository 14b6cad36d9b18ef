#include "engine/tween/tween_state.h"

#include <cmath>

namespace engine {
namespace {
// Frame times are single precision: a clock within this of a boundary has reached it, so five fixed steps
// finish a tenth of a second.
constexpr double SNAP = 1e-5;
}  // namespace

TweenState::~TweenState() {
  ownerTie.Cut();
  for (auto& list : callbacks)
    for (auto& c : list) c->tie.Cut();
}

double TweenState::Total() const { return delay + static_cast<double>(duration) * std::max(1, loops); }

void TweenState::OwnedBy(Lifetime& owner) {
  std::weak_ptr<TweenState> weak = weak_from_this();
  ownerTie = owner.OnEnd([weak] {
    if (auto s = weak.lock()) s->Kill(false);
  });
}

void TweenState::AddCallback(Hook hook, Lifetime& owner, std::function<void()> run) {
  auto callback = std::make_shared<Callback>();
  callback->run = std::move(run);
  std::weak_ptr<Callback> weak = callback;
  callback->tie = owner.OnEnd([weak] {
    if (auto c = weak.lock()) c->run = nullptr;
  });
  callbacks[static_cast<size_t>(hook)].push_back(std::move(callback));
}

void TweenState::Fire(Hook hook) {
  auto keep = shared_from_this();
  auto list = callbacks[static_cast<size_t>(hook)];  // a callback may add others
  for (auto& c : list)
    if (c->run) {
      auto run = c->run;  // its owner may end inside it
      run();
    }
}

void TweenState::Apply(int loop, float fraction) {
  float t = fraction;
  int increments = 0;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - fraction;
  if (loopType == LoopType::Incremental) increments = loop;
  if (track) track->Apply(Evaluate(ease, t), increments);
}

void TweenState::Goto(double p) {
  if (killed) return;
  auto keep = shared_from_this();
  double end = Total();
  if (!Infinite()) p = std::min(p, end);
  position = std::max(0.0, p);
  if (position + SNAP < delay) {
    // A sequence going back puts a started tween back at its start.
    if (started) Apply(0, 0);
    lastLoop = -1;
    completed = false;
    return;
  }
  if (!started) {
    started = true;
    if (track) track->Capture();
    Fire(Hook::Start);
    if (killed) return;
  }
  double local = position - delay;
  int loop;
  float fraction;
  bool done = false;
  if (duration <= 0) {
    loop = std::max(1, loops) - 1;
    fraction = 1;
    done = !Infinite();
  } else if (!Infinite() && local + SNAP >= static_cast<double>(duration) * loops) {
    loop = loops - 1;
    fraction = 1;
    done = true;
  } else {
    loop = static_cast<int>(std::floor((local + SNAP) / duration));
    fraction = static_cast<float>(std::max(0.0, (local - static_cast<double>(loop) * duration) / duration));
  }
  if (lastLoop >= 0 && loop > lastLoop) {
    // Finish the loop that was playing before starting the next, so nothing stops short of its end.
    Apply(lastLoop, 1);
    Fire(Hook::StepComplete);
    if (killed) return;
    if (loopType != LoopType::Yoyo && track) track->Restarted();
  }
  lastLoop = loop;
  Apply(loop, fraction);
  Fire(Hook::Update);
  if (killed) return;
  if (done && !completed) {
    completed = true;
    Fire(Hook::StepComplete);
    if (killed) return;
    Fire(Hook::Complete);
  } else if (!done) {
    completed = false;
  }
}

void TweenState::Advance(float delta) {
  if (killed || !playing) return;
  if (hasTarget && !target) {
    Kill(false);
    return;
  }
  Goto(position + static_cast<double>(delta) * speed);
  if (completed && !nested) Kill(false);
}

void TweenState::Kill(bool complete) {
  if (killed) return;
  auto keep = shared_from_this();
  if (complete && !completed) {
    // An endless tween completes at the end of the loop it is in.
    if (Infinite()) loops = std::max(1, lastLoop + 1);
    Goto(Total());
  }
  if (killed) return;
  killed = true;
  ownerTie.Cut();
  if (track) track->Ended();
  Fire(Hook::Kill);
  for (auto& list : callbacks)
    for (auto& c : list) c->tie.Cut();
  for (auto& list : callbacks) list.clear();
}

}  // namespace engine
