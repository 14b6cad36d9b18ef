#pragma once
// The buffs that run for a while: one countdown per kind, shared by every start of that kind, so buying a buff
// again lengthens it instead of stacking it. It lives in the system container, so a buff runs on across islands,
// and counts on the timer system's countdowns, which stand still during an intro or an outro.
//
//   timedBuffs.AddBuff(std::make_unique<EfficiencyBuff>(), 60);  // 60 s, or 60 s more when it runs
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/foundation/timers/timer_system.h"

namespace tollmere {

class ITimedBuff {
 public:
  virtual ~ITimedBuff() = default;
  virtual int Id() const = 0;
  virtual void OnBuffStart() = 0;
  virtual void OnBuffEnd() = 0;
};

// One running buff as the screen shows it; the view picks the icon by the buff's id.
class BuffTimerContext {
 public:
  explicit BuffTimerContext(int id) : Id(id) {}
  const int Id;
  engine::Property<int> TimeLeft{0};  // whole seconds, truncated
};

class TimedBuffStatusContext {
 public:
  engine::Collection<std::shared_ptr<BuffTimerContext>> BuffTimers;  // in start order
  // The running buff of that id, or null.
  std::shared_ptr<BuffTimerContext> Find(int id) const;
};

class TimedBuffSystem : public engine::Lifetime {
 public:
  void Inject(TimerSystem& timers, TimedBuffStatusContext& status);
  void AddBuff(std::unique_ptr<ITimedBuff> buff, float duration);
  void Tick();
  bool IsRunning(int id) const;

 private:
  struct BuffTimerGroup {
    int id;
    std::shared_ptr<TimerSystem::Timer> timer;
    std::shared_ptr<BuffTimerContext> context;
    std::shared_ptr<ITimedBuff> buff;
  };
  void End(int id);

  TimerSystem* timers_ = nullptr;
  TimedBuffStatusContext* status_ = nullptr;
  std::vector<BuffTimerGroup> groups_;
};

}  // namespace tollmere
