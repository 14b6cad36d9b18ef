#include "engine/reactive/timer_queue.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
// Frame times are single precision; a timer due within this of now is due, so 60 frames of 1/60 s make a second.
constexpr double DUE_TOLERANCE = 1e-5;
}  // namespace

struct TimerQueue::State : std::enable_shared_from_this<State> {
  struct Entry {
    Id id;
    TimerSettings timing;
    double due;
    uint64_t frame;  // the first frame it may fire in
    std::shared_ptr<std::function<void()>> fire;
    Tie tie;
  };
  std::vector<Entry> entries;
  Id next = 1;

  Id Start(Lifetime& owner, TimerSettings timing, std::function<void()> fire);
  void Remove(Id id) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) return;
    Tie tie = it->tie;
    entries.erase(it);
    tie.Cut();
  }
};

TimerQueue::TimerQueue() : state_(std::make_shared<State>()) {
  Engine::Current().On(Phase::Timers, *this, [this] { Step(); });
}

TimerQueue::~TimerQueue() {
  auto entries = std::move(state_->entries);
  for (auto& e : entries) e.tie.Cut();
}

TimerQueue& TimerQueue::Current() { return Engine::Current().Service<TimerQueue>(); }

TimerQueue::Id TimerQueue::Start(Lifetime& owner, TimerSettings timing, std::function<void()> fire) {
  return state_->Start(owner, timing, std::move(fire));
}

TimerQueue::Id TimerQueue::Link::Start(Lifetime& owner, TimerSettings timing, std::function<void()> fire) const {
  auto s = state_.lock();
  return s ? s->Start(owner, timing, std::move(fire)) : 0;
}

void TimerQueue::Link::Cancel(Id id) const {
  if (auto s = state_.lock()) s->Remove(id);
}

TimerQueue::Id TimerQueue::State::Start(Lifetime& owner, TimerSettings timing, std::function<void()> fire) {
  Id id = next++;
  double now = timing.unscaled ? Time::UnscaledNow() : Time::Now();
  uint64_t frame = Time::Frame() + static_cast<uint64_t>(std::max(1, timing.frames));
  State::Entry entry{id, timing, now + std::max(0.f, timing.seconds), frame,
                     std::make_shared<std::function<void()>>(std::move(fire)), {}};
  std::weak_ptr<State> weak = weak_from_this();
  entry.tie = owner.OnEnd([weak, id] {
    if (auto s = weak.lock()) {
      auto it = std::find_if(s->entries.begin(), s->entries.end(), [id](const State::Entry& e) { return e.id == id; });
      if (it != s->entries.end()) s->entries.erase(it);
    }
  });
  entries.push_back(std::move(entry));
  return id;
}

void TimerQueue::Cancel(Id id) { state_->Remove(id); }

size_t TimerQueue::Count() const { return state_->entries.size(); }

void TimerQueue::Step() {
  auto keep = state_;
  uint64_t frame = Time::Frame();
  struct Due {
    double at;
    Id id;
  };
  std::vector<Due> due;
  for (auto& e : keep->entries) {
    if (frame < e.frame) continue;
    if (e.timing.frames > 0) {
      due.push_back({0, e.id});
      continue;
    }
    double now = e.timing.unscaled ? Time::UnscaledNow() : Time::Now();
    if (now + DUE_TOLERANCE >= e.due) due.push_back({e.due, e.id});
  }
  // Timers due in the same frame fire in the order they were due, then in the order they were started.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
  for (const Due& d : due) {
    auto it = std::find_if(keep->entries.begin(), keep->entries.end(), [&](const State::Entry& e) { return e.id == d.id; });
    if (it == keep->entries.end()) continue;  // cancelled by an earlier timer
    auto fire = it->fire;
    if (it->timing.period > 0 && it->timing.frames <= 0) {
      // At most once a frame: a long frame catches up over the following ones without drifting.
      it->due += it->timing.period;
      it->frame = frame + 1;
    } else {
      keep->Remove(d.id);
    }
    if (*fire) (*fire)();
  }
}

}  // namespace engine
