/*
 * Plays many tweens as one by giving the sequence's own tween state a track that positions the
 * others. The building calls go through Line() to that track, which records start times and keeps
 * the sequence's duration equal to its end. While playing, Apply turns the eased fraction back
 * into seconds, puts each tween at its local time, then fires the callbacks just passed.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {
constexpr double SNAP = 1e-5;  // a clock this close to a step's time has reached it
}  // namespace

// The sequence's track: lays its tweens out in time and moves each to where the sequence's clock says.
class Sequence::Timeline : public Track {
 public:
  struct Entry {
    std::shared_ptr<TweenState> tween;
    double start;
    double local = -1;  // where it was put last; -1: not yet reached
  };
  struct Call {
    double at;
    std::shared_ptr<TweenState::Callback> callback;
  };

  explicit Timeline(TweenState& sequence) : sequence_(sequence) {}

  void Add(Tween tween, double start) {
    // A tween already in a sequence is skipped too, so no tween is ever driven by two.
    if (!tween.state_ || tween.state_->killed || tween.state_->nested) return;
    auto& t = tween.state_;
    t->nested = true;
    entries_.push_back({t, start});
    lastStart_ = start;
    // The length is read once, here: changing the tween's timing after it is added does not move
    // the sequence's end.
    end_ = std::max(end_, start + t->Total());
    sequence_.duration = static_cast<float>(end_);
  }
  void AddCall(double at, Lifetime& owner, std::function<void()> run) {
    auto callback = std::make_shared<TweenState::Callback>();
    callback->run = std::move(run);
    // The owner's hook holds only a weak pointer, so it does not keep the callback alive. When the
    // owner ends, the function is emptied and Apply passes over it.
    std::weak_ptr<TweenState::Callback> weak = callback;
    callback->tie = owner.OnEnd([weak] {
      if (auto c = weak.lock()) c->run = nullptr;
    });
    calls_.push_back({at, std::move(callback)});
    end_ = std::max(end_, at);
    sequence_.duration = static_cast<float>(end_);
  }
  void Extend(double seconds) {
    // A Join after an interval starts where the interval began. With the end at 2 and an interval
    // of 1, Join starts at 2 and Append at 3.
    lastStart_ = end_;
    end_ += seconds;
    sequence_.duration = static_cast<float>(end_);
  }
  void Shift(double seconds) {
    for (auto& e : entries_) e.start += seconds;
    for (auto& c : calls_) c.at += seconds;
    lastStart_ += seconds;
    end_ += seconds;
    sequence_.duration = static_cast<float>(end_);
  }
  double End() const { return end_; }
  double LastStart() const { return lastStart_; }

  void Apply(float eased, int) override {
    double time = static_cast<double>(eased) * end_;
    // Those that start later than now go back to their starts first, latest first, so that the ones playing
    // now write last.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (time + SNAP < it->start && it->local > 0) Put(*it, 0);
    for (auto& e : entries_)
      if (time + SNAP >= e.start) Put(e, std::clamp(time - e.start, 0.0, e.tween->Total()));
    // Callbacks fire as the clock passes them going forward.
    auto calls = calls_;
    for (auto& c : calls)
      if (c.at > clock_ && c.at <= time + SNAP && c.callback->run) {
        // The function is copied before the call: if it ends its own owner, the hook empties the
        // stored one while it is still running.
        auto run = c.callback->run;
        run();
      }
    // SNAP is included so that a call fired slightly early does not fire again on the next step.
    // When the clock moves back this drops too, so calls passed again going forward fire again.
    clock_ = time + SNAP;
  }
  // Below zero, so that a callback at time 0 counts as not yet passed.
  void Restarted() override { clock_ = -1; }
  // Looks inside nested sequences as well, and returns how many tweens it killed; those already
  // dead are not counted.
  int KillOn(const Object& o, bool complete) override {
    int killed = 0;
    for (auto& e : entries_) {
      if (e.tween->killed) continue;
      if (e.tween->hasTarget && e.tween->target.Get() == &o) {
        e.tween->Kill(complete);
        killed++;
      } else if (e.tween->track) {
        killed += e.tween->track->KillOn(o, complete);
      }
    }
    return killed;
  }
  void Ended() override {
    for (auto& e : entries_) e.tween->Kill(false);
    for (auto& c : calls_) c.callback->tie.Cut();
    calls_.clear();
  }

 private:
  void Put(Entry& e, double local) {
    // A tween that has reached its end is written once and then left alone, so it does not fight
    // later tweens on the same object.
    if (local == e.local || e.tween->killed) return;
    e.local = local;
    e.tween->Goto(local);
  }

  TweenState& sequence_;
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  double end_ = 0, lastStart_ = 0;
  double clock_ = -1;  // the time the callbacks have been fired up to
};

Sequence::Sequence(Lifetime& owner) {
  state_ = std::make_shared<TweenState>();
  state_->ease = Ease::Linear;
  state_->track = std::make_unique<Timeline>(*state_);
  state_->OwnedBy(owner);
  TweenRunner::Current().Add(state_);
}

// The cast holds because the constructor always installs a Timeline as the track.
Sequence::Timeline& Sequence::Line() const { return static_cast<Timeline&>(*state_->track); }

Sequence& Sequence::Append(Tween tween) {
  Line().Add(std::move(tween), Line().End());
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  Line().Add(std::move(tween), Line().LastStart());
  return *this;
}
Sequence& Sequence::Insert(float at, Tween tween) {
  Line().Add(std::move(tween), std::max(0.f, at));
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  Line().Extend(std::max(0.f, seconds));
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  Line().Shift(std::max(0.f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(Lifetime& owner, std::function<void()> run) {
  Line().AddCall(Line().End(), owner, std::move(run));
  return *this;
}
Sequence& Sequence::InsertCallback(float at, Lifetime& owner, std::function<void()> run) {
  Line().AddCall(std::max(0.f, at), owner, std::move(run));
  return *this;
}

}  // namespace engine
