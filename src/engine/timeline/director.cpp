/*
 * Plays a timeline by keeping a clock and, on each Advance, first posing the bound objects with
 * Evaluate and then delivering the marks just passed with Pass. Signal handlers therefore see the
 * objects as they are at the new time. Handlers may call back into Play, Stop or SetTimeline.
 * play_ changes with each start and stop, so code that has called out compares it to learn whether
 * its run is still the current one.
 */
#include "engine/timeline/director.h"

#include "engine/animation/animator.h"
#include "engine/animation/passes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/timeline/timeline_system.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

void Director::SetTimeline(std::shared_ptr<const Timeline> timeline) {
  // Stopping first applies the old timeline's after-play states while its tracks are still at
  // hand.
  if (state_ != DirectorState::Stopped) Stop();
  timeline_ = std::move(timeline);
}

void Director::Bind(std::string binding, Object& object) {
  // A name holds one object, so binding it again replaces the object.
  for (auto& b : bindings_)
    if (b.first == binding) {
      b.second = object;
      return;
    }
  bindings_.emplace_back(std::move(binding), Ref<Object>(object));
}

Object* Director::Bound(const std::string& binding) const {
  for (auto& b : bindings_)
    if (b.first == binding) return b.second.Get();
  return nullptr;
}

double Director::Duration() const { return timeline_ ? timeline_->Duration() : 0; }

Listeners<const Signal&>::Id Director::OnSignal(std::string name, Lifetime& owner, std::function<void()> handler) {
  return signals_.Add(owner, [name = std::move(name), handler = std::move(handler)](const Signal& s) {
    if (s.name == name) handler();
  });
}

void Director::Play() {
  if (!timeline_) {
    Log::Warning("Director on {} has no timeline to play", GetObject().Name());
    return;
  }
  if (state_ == DirectorState::Paused) return Resume();
  if (state_ == DirectorState::Playing) return;
  play_++;
  state_ = DirectorState::Playing;
  time_ = elapsed_ = 0;
  // Makes the first Advance pass marks from FROM_START instead of from elapsed_.
  fresh_ = true;
  mixers_.clear();
  // Tracks without a mixer get a null entry, so that mixers_ and timeline_->custom share their
  // indices.
  for (auto& track : timeline_->custom) mixers_.push_back(track.mixer ? track.mixer() : nullptr);
  // The active states have to be recorded before Evaluate(0) below starts switching objects.
  activeBefore_.clear();
  for (auto& track : timeline_->activations)
    if (Object* o = Bound(track.binding)) activeBefore_.emplace_back(Ref<Object>(o), o->ActiveSelf());
  Evaluate(0);
}

void Director::Pause() {
  if (state_ == DirectorState::Playing) state_ = DirectorState::Paused;
}

void Director::Resume() {
  if (state_ == DirectorState::Paused) state_ = DirectorState::Playing;
}

void Director::Stop() {
  if (state_ == DirectorState::Stopped) return;
  play_++;
  // Set before anything calls out, so a nested Stop returns at once.
  state_ = DirectorState::Stopped;
  if (timeline_) {
    for (auto& track : timeline_->activations) {
      Object* o = Bound(track.binding);
      if (!o || track.after == AfterPlay::LeaveAsIs) continue;
      bool active = track.after == AfterPlay::Active;
      // An object with no recorded state, for example one bound after Play, ends up inactive.
      if (track.after == AfterPlay::Revert)
        for (auto& [ref, was] : activeBefore_)
          if (ref.Get() == o) active = was;
      o->SetActive(active);
    }
  }
  mixers_.clear();
  time_ = elapsed_ = 0;
  // Comes last, so a handler that calls Play starts from a fully reset director.
  stopped_.Notify();
}

void Director::SetTime(double seconds) {
  time_ = elapsed_ = std::clamp(seconds, 0.0, Duration());
  // The next Advance then continues from here, and the marks jumped over are not delivered. While
  // stopped only the numbers change, and Play sets them back to 0.
  fresh_ = false;
  if (state_ != DirectorState::Stopped) Evaluate(static_cast<float>(time_));
}

// Poses everything for time `t` and needs a timeline. Transform curves that are empty leave their
// property as it was.
void Director::Evaluate(float t) {
  float end = static_cast<float>(Duration());
  for (auto& track : timeline_->activations) {
    Object* o = Bound(track.binding);
    if (!o) continue;
    bool on = std::any_of(track.active.begin(), track.active.end(), [&](const Span& s) { return s.Contains(t, end); });
    o->SetActive(on);
  }
  for (auto& track : timeline_->transforms) {
    Object* o = Bound(track.binding);
    if (!o) continue;
    if (!track.position.Empty()) o->SetLocalPosition(track.position.Sample(t));
    if (!track.rotation.Empty()) o->SetLocalRotation(track.rotation.Sample(t));
    if (!track.scale.Empty()) o->SetLocalScale(track.scale.Sample(t));
  }
  std::vector<float> weights;
  for (size_t i = 0; i < timeline_->custom.size() && i < mixers_.size(); i++) {
    auto& track = timeline_->custom[i];
    if (!mixers_[i]) continue;
    weights.clear();
    for (auto& s : track.clips) weights.push_back(s.WeightAt(t));
    // Called on every evaluation, even with all weights 0 and, unlike the tracks above, with a
    // null object when nothing is bound.
    mixers_[i]->Process(Bound(track.binding), weights);
  }
}

void Director::Pass(double from, double to, bool loop) {
  // Signals and animator keys are both marks on the one line of play, delivered in time order.
  std::vector<float> marks;
  struct Mark {
    const Signal* signal;
    const AnimatorTrack* track;
    const AnimatorKey* key;
  };
  // Runs parallel to `marks`: an index from MarksPassed finds the signal or key here.
  std::vector<Mark> what;
  for (auto& s : timeline_->signals) {
    marks.push_back(s.time);
    what.push_back({&s, nullptr, nullptr});
  }
  for (auto& track : timeline_->animators)
    for (auto& k : track.keys) {
      marks.push_back(k.time);
      what.push_back({nullptr, &track, &k});
    }
  std::vector<PassedMark> passed;
  MarksPassed(from, to, Duration(), loop, marks, passed);
  // `what` points into the timeline, so this keeps it alive if a handler replaces it.
  auto keep = timeline_;
  uint64_t play = play_;
  for (auto& p : passed) {
    // A handler that stopped or restarted play ends the delivery. Pausing leaves play_ alone, so
    // the remaining marks still arrive.
    if (play_ != play) return;
    const Mark& m = what[p.index];
    if (m.signal) {
      signals_.Notify(*m.signal);
      continue;
    }
    Object* o = Bound(m.track->binding);
    Animator* a = o ? o->Get<Animator>() : nullptr;
    if (!a) continue;
    const AnimatorKey& k = *m.key;
    switch (k.kind) {
      case AnimatorKey::Trigger: a->SetTrigger(k.name); break;
      case AnimatorKey::Bool: a->SetBool(k.name, k.value != 0); break;
      case AnimatorKey::Float: a->SetFloat(k.name, k.value); break;
      case AnimatorKey::Int: a->SetInteger(k.name, static_cast<int>(k.value)); break;
      // A positive value is handed to CrossFade; otherwise the state is played directly.
      case AnimatorKey::Play: k.value > 0 ? a->CrossFade(k.name, k.value) : a->Play(k.name); break;
    }
  }
}

void Director::Advance(float seconds) {
  if (state_ != DirectorState::Playing || !timeline_) return;
  double duration = Duration();
  double from = fresh_ ? FROM_START : elapsed_;
  fresh_ = false;
  elapsed_ += seconds;
  uint64_t play = play_;
  // elapsed_ is not wrapped, so Pass sees whole laps: with a duration of 2, going from 1.5 by 5
  // gives 6.5 elapsed and time_ 0.5. A duration of 0 is kept out because fmod would give NaN.
  if (wrap == DirectorWrap::Loop && duration > 0) {
    time_ = std::fmod(elapsed_, duration);
    Evaluate(static_cast<float>(time_));
    Pass(from, elapsed_, true);
    return;
  }
  bool ended = elapsed_ >= duration;
  // Cut to the end, so 1.9 + 0.5 in a timeline of 2 shows 2. With Hold, later calls stay there.
  if (ended) elapsed_ = duration;
  time_ = elapsed_;
  Evaluate(static_cast<float>(time_));
  Pass(from, elapsed_, false);
  // If a handler has already restarted play, the new run must not be stopped by the old one's end.
  if (ended && wrap == DirectorWrap::None && play_ == play) Stop();
}

void Director::OnEnable() { Engine::Current().Service<TimelineSystem>().Add(*this); }
void Director::OnDisable() { Engine::Current().Service<TimelineSystem>().Remove(*this); }

}  // namespace engine
