/*
 * Keeps a list of directors and, in each tween phase, advances the active, playing ones by scaled
 * or unscaled frame time.
 */
#include "engine/timeline/timeline_system.h"

#include "engine/core/engine.h"
#include "engine/timeline/director.h"

namespace engine {

TimelineSystem::TimelineSystem() { Engine::Current().On(Phase::Tweens, *this, [this] { Run(); }); }

void TimelineSystem::Add(Director& director) { live_.push_back(&director); }

void TimelineSystem::Remove(Director& director) { std::erase(live_, &director); }

void TimelineSystem::Run() {
  // Walks a copy of references, since advancing a director can run game code that adds, removes or
  // destroys others.
  std::vector<Ref<Director>> now(live_.begin(), live_.end());
  for (auto& ref : now) {
    Director* d = ref.Get();
    if (!d || !d->ActiveAndEnabled() || !d->Playing()) continue;
    d->Advance(d->unscaled ? Time::UnscaledDelta() : Time::Delta());
  }
}

}  // namespace engine
