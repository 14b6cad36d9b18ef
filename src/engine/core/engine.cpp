/*
 * Drives the game: Frame advances the clock, runs as many fixed steps as are due, then takes
 * scenes, routines and phase hooks through a set order. Hooks are kept per phase and tied to their
 * owner's lifetime, so they go when it ends. The constructor makes the engine current and the
 * destructor restores the one before it, so nested engines must end in reverse order.
 */
#include "engine/core/engine.h"

#include <chrono>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

namespace {
uint64_t engines = 0;
}

Engine::Engine(EngineSettings settings) : random(settings.seed), id_(++engines), previous_(current) {
  clock.calendarStart = settings.calendarStart
                            ? settings.calendarStart
                            : std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
  current = this;
}

Engine::~Engine() {
  // Routines, tweens and subscriptions end first, then scenes, then the services in reverse order of making.
  EndWork();
  scenes.CloseAll();
  while (!services_.empty()) services_.pop_back();
  // Last, because endings, scenes and service destructors may still call Current().
  current = previous_;
}

Engine& Engine::Current() { return *current; }
bool Engine::Running() { return current != nullptr; }

Tie Engine::On(Phase phase, Lifetime& owner, std::function<void()> hook) {
  uint64_t id = nextHook_++;
  hooks_[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
  // The owner may outlive the engine (a storage made before it): then there is nothing left to remove.
  std::weak_ptr<Engine*> self = self_;
  return owner.OnEnd([self, phase, id] {
    if (auto engine = self.lock())
      std::erase_if((*engine)->hooks_[static_cast<size_t>(phase)], [id](const Hook& h) { return h.id == id; });
  });
}

Tie Engine::OnFirst(Phase phase, Lifetime& owner, std::function<void()> hook) {
  Tie tie = On(phase, owner, std::move(hook));
  auto& list = hooks_[static_cast<size_t>(phase)];
  // On has just put the hook at the back; the rotation turns [a, b, new] into [new, a, b]. Of
  // several OnFirst hooks, the latest therefore runs first.
  std::rotate(list.begin(), list.end() - 1, list.end());
  return tie;
}

void Engine::Run(Phase phase) {
  // Hooks added while running wait for the next time; removed ones are skipped.
  auto& list = hooks_[static_cast<size_t>(phase)];
  // Works from a snapshot of ids, since a hook may add or remove others and so move the list's
  // elements under an iterator.
  std::vector<uint64_t> ids;
  ids.reserve(list.size());
  for (auto& h : list) ids.push_back(h.id);
  for (uint64_t id : ids) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; });
    if (it == list.end()) continue;
    auto run = it->run;  // the hook may remove itself
    run();
  }
}

template <class F>
static void EachScene(Scenes& scenes, F&& f) {
  // Copies the pointers first, so that the loop does not walk the loaded list while `f` adds to
  // it.
  std::vector<Scene*> list;
  for (auto& s : scenes.Loaded()) list.push_back(s.get());
  for (Scene* s : list) f(*s);
}

void Engine::Frame(float realDelta) {
  // Negative deltas become 0 and long stalls are cut short, so the clock falls behind real time
  // instead of jumping.
  realDelta = std::clamp(realDelta, 0.f, Clock::MAX_DELTA);
  clock.frame++;
  clock.unscaledDelta = realDelta;
  clock.delta = realDelta * clock.scale;
  clock.unscaledTime += realDelta;
  clock.time += clock.delta;

  Run(Phase::Input);

  fixedAccumulator_ += clock.delta;
  int steps = 0;
  // Time short of a whole step carries over to the next frame. If the step were 0.02 and 0.05 had
  // gathered, two steps would run and 0.01 would stay.
  while (fixedAccumulator_ >= Clock::FIXED_STEP && steps < Clock::MAX_FIXED_STEPS) {
    fixedAccumulator_ -= Clock::FIXED_STEP;
    steps++;
    clock.fixedTime += Clock::FIXED_STEP;
    clock.inFixedStep = true;
    EachScene(scenes, [](Scene& s) { s.FixedUpdate(); });
    Run(Phase::FixedStep);
    Run(Phase::Triggers);
    routines.FixedStep();
    clock.inFixedStep = false;
  }
  // At the step limit the backlog is cut to one step at most, so a slow frame does not load the
  // next ones with ever more steps, and fixedAlpha stays within 1.
  if (steps == Clock::MAX_FIXED_STEPS) fixedAccumulator_ = std::min<double>(fixedAccumulator_, Clock::FIXED_STEP);
  clock.fixedAlpha = static_cast<float>(fixedAccumulator_ / Clock::FIXED_STEP);

  EachScene(scenes, [](Scene& s) { s.StartPending(); });
  EachScene(scenes, [](Scene& s) { s.Update(); });
  Run(Phase::Update);
  routines.Step();
  Run(Phase::Timers);
  Run(Phase::Tweens);
  Run(Phase::Animation);
  EachScene(scenes, [](Scene& s) { s.LateUpdate(); });
  Run(Phase::Cameras);
  Run(Phase::Layout);
  EachScene(scenes, [](Scene& s) { s.DestroyPending(); });
  scenes.Step();
  Run(Phase::Commit);
  Run(Phase::Draw);
}

}  // namespace engine
