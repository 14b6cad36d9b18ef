#pragma once
// Countdowns for the timed buffs, ticked once a frame and frozen while a stage intro or outro plays, so that a
// buff bought before the outro does not run out while the player cannot play. Lives for the whole run.
//
//   auto timer = timers.GetTimer(BUFF_SECONDS);
//   timer->OnTimeOut().Subscribe(*this, [this] { EndBuff(); });
//   timer->AddTime(BUFF_SECONDS);  // bought again: runs on longer
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class TimerSystem : public engine::Lifetime {
 public:
  class Timer {
   public:
    explicit Timer(float time) : timeLeft(time) {}
    float timeLeft;
    // One value when the time has run out, then it completes.
    engine::Observable<engine::Unit> OnTimeOut() const { return onTimeOut_; }
    void AddTime(float time) { timeLeft += time; }

   private:
    friend class TimerSystem;
    engine::Subject<engine::Unit> onTimeOut_;
  };

  TimerSystem();  // listens to the stage cycle for the whole run

  std::shared_ptr<Timer> GetTimer(float time);
  void Tick();
  bool Frozen() const { return _duringIntroOrOutro; }
  size_t Count() const { return _timers.size(); }

 private:
  std::vector<std::shared_ptr<Timer>> _timers;
  bool _duringIntroOrOutro = false;
};

// Seconds as minutes and seconds: 125 reads "02:05".
std::string TimerText(int seconds);

}  // namespace tollmere
