#pragma once
// The running engine: the clock, chance, scenes, routines, app-lifetime services and the order of a frame.
// One engine runs at a time; what the game keeps for the whole run lives in its services and goes with it,
// so one process can start, stop and start the game again.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

// The steps of a frame, in order. The engine runs its own work at each; modules hook in beside it.
enum class Phase {
  Input,
  FixedStep,  // once per fixed step, after the components' FixedUpdate (physics steps here)
  Triggers,   // after each fixed step (contact callbacks)
  Update,     // after the components' Update (container ticks)
  Timers,     // after routines
  Tweens,
  Animation,
  Cameras,  // after the components' LateUpdate
  Layout,
  Commit,  // after destruction (storage)
  Draw,
  Count
};

struct EngineSettings {
  uint64_t seed = 1;
  int64_t calendarStart = 0;  // seconds since 1970; 0 takes the system calendar once, at start
};

class Engine : public Lifetime {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine() override;
  static Engine& Current();
  static bool Running();

  Clock clock;
  Random random;
  Scenes scenes;
  Routines routines;

  // One frame, `realDelta` seconds after the last.
  void Frame(float realDelta);
  bool QuitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  Tie On(Phase phase, Lifetime& owner, std::function<void()> hook);
  // Ahead of the phase's other hooks, for a module that must see the phase's input before the rest.
  Tie OnFirst(Phase phase, Lifetime& owner, std::function<void()> hook);

  // A service that lives as long as the engine, made on first use; they end in the reverse order of their making.
  template <class T>
  T& Service() {
    // Asked for often (every DatabaseCenter::Get, every UiSystem::Get): remember where it was in this engine.
    static const char key = 0;
    static uint64_t seenIn = 0;
    static size_t seenAt = 0;
    if (seenIn == id_ && seenAt < services_.size() && services_[seenAt].key == &key)
      return *static_cast<T*>(services_[seenAt].value.get());
    for (size_t i = 0; i < services_.size(); i++)
      if (services_[i].key == &key) {
        seenIn = id_, seenAt = i;
        return *static_cast<T*>(services_[i].value.get());
      }
    auto made = std::make_shared<T>();
    T& ref = *made;
    services_.push_back({&key, std::move(made)});
    seenIn = id_, seenAt = services_.size() - 1;
    return ref;
  }

 private:
  void Run(Phase phase);
  struct Hook {
    uint64_t id;
    std::function<void()> run;
  };
  struct ServiceEntry {
    const void* key;
    std::shared_ptr<void> value;
  };
  std::array<std::vector<Hook>, static_cast<size_t>(Phase::Count)> hooks_;
  std::vector<ServiceEntry> services_;
  uint64_t nextHook_ = 1;
  uint64_t id_;  // each engine of the process has its own, so caches of an earlier one never match
  std::shared_ptr<Engine*> self_ = std::make_shared<Engine*>(this);  // lets hooks outlive the engine safely
  double fixedAccumulator_ = 0;
  bool quit_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
