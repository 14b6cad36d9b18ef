/*
 * Counts down every listed timer by the frame's delta, unless a stage intro or outro has set the
 * frozen flag. A timer that reaches zero signals, completes and is then dropped from the list.
 */
#include "game/foundation/timers/timer_system.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

TimerSystem::TimerSystem() {
  EventBroadcaster::GetSubject<Events::StageIntroStart>().Subscribe(*this, [this] { _duringIntroOrOutro = true; });
  EventBroadcaster::GetSubject<Events::StageOutroStart>().Subscribe(*this, [this] { _duringIntroOrOutro = true; });
  // Only the end of an intro thaws the timers, so an outro keeps them frozen until the following
  // intro is done.
  EventBroadcaster::GetSubject<Events::StageIntroDone>().Subscribe(*this, [this] { _duringIntroOrOutro = false; });
}

std::shared_ptr<TimerSystem::Timer> TimerSystem::GetTimer(float time) {
  auto timer = std::make_shared<Timer>(time);
  // The list shares ownership, so a timer keeps counting even if the caller lets go of it.
  _timers.push_back(timer);
  return timer;
}

void TimerSystem::Tick() {
  if (_duringIntroOrOutro) return;
  float delta = engine::Time::Delta();
  // A handler may start a new timer: it joins the list and counts from the next tick.
  auto ticking = _timers;
  for (auto& timer : ticking) {
    timer->timeLeft -= delta;
    // A 1 second timer with deltas of 0.4 goes 0.6, 0.2, -0.2 and fires on the third tick.
    if (timer->timeLeft <= 0) {
      timer->onTimeOut_.OnNext();
      timer->onTimeOut_.OnCompleted();
    }
  }
  std::erase_if(_timers, [](auto& t) { return t->onTimeOut_.Completed(); });
}

// Minutes are not wrapped into hours: 6000 seconds reads "100:00".
std::string TimerText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace tollmere
