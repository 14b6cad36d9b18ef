/*
 * Ties a countdown, a screen context and the buff itself together in one group per running id.
 * AddBuff creates the group or lengthens its countdown, Tick copies the time left to the screen,
 * and the countdown's time-out leads to End, which takes the group apart. Inject has to come
 * first, as AddBuff drops the buff while there is no timer system.
 */
#include "game/timed_buffs/timed_buff_system.h"

#include <algorithm>


namespace tollmere {

std::shared_ptr<BuffTimerContext> TimedBuffStatusContext::Find(int id) const {
  for (const auto& timer : BuffTimers)
    if (timer && timer->Id == id) return timer;
  return nullptr;
}

void TimedBuffSystem::Inject(TimerSystem& timers, TimedBuffStatusContext& status) {
  timers_ = &timers;
  status_ = &status;
}

bool TimedBuffSystem::IsRunning(int id) const {
  return std::ranges::any_of(groups_, [id](const BuffTimerGroup& g) { return g.id == id; });
}

void TimedBuffSystem::AddBuff(std::unique_ptr<ITimedBuff> buff, float duration) {
  if (!buff || !timers_) return;
  int id = buff->Id();
  for (BuffTimerGroup& group : groups_)
    if (group.id == id) {
      // Bought again while it runs: the same buff runs on longer, and nobody hears a second start.
      group.timer->AddTime(duration);
      return;
    }
  std::shared_ptr<ITimedBuff> started = std::move(buff);
  // Runs before the group is stored, so IsRunning is still false for this id inside the call.
  started->OnBuffStart();
  auto timer = timers_->GetTimer(duration);
  auto context = std::make_shared<BuffTimerContext>(id);
  context->TimeLeft = static_cast<int>(timer->timeLeft);
  timer->OnTimeOut().First().Subscribe(*this, [this, id] { End(id); });
  groups_.push_back({id, timer, context, started});
  if (status_) status_->BuffTimers.Add(context);
}

void TimedBuffSystem::End(int id) {
  auto it = std::ranges::find_if(groups_, [id](const BuffTimerGroup& g) { return g.id == id; });
  if (it == groups_.end()) return;
  // Moved out and erased before OnBuffEnd, so the buff stays alive for that call and already
  // counts as ended: adding the same id from there starts a new countdown.
  BuffTimerGroup group = std::move(*it);
  groups_.erase(it);
  if (status_) status_->BuffTimers.Remove(group.context);
  group.buff->OnBuffEnd();
}

void TimedBuffSystem::Tick() {
  // The cast drops the fraction, so 1.9 shows as 1, and a countdown that overshoots to -1.2 shows
  // as 0.
  for (BuffTimerGroup& group : groups_) group.context->TimeLeft = std::max(0, static_cast<int>(group.timer->timeLeft));
}

}  // namespace tollmere
