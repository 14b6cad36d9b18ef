#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace engine {

AnimationSystem::AnimationSystem() { Engine::Current().On(Phase::Animation, *this, [this] { Run(); }); }

void AnimationSystem::Add(Animator& animator) { live_.push_back(&animator); }

void AnimationSystem::Remove(Animator& animator) { std::erase(live_, &animator); }

void AnimationSystem::Run() {
  // A handler may disable or destroy animators: step a copy and skip those no longer live.
  std::vector<Ref<Animator>> now(live_.begin(), live_.end());
  for (auto& ref : now) {
    Animator* a = ref.Get();
    if (!a || !a->ActiveAndEnabled() || a->update == AnimatorUpdate::Manual) continue;
    a->Advance(a->update == AnimatorUpdate::Unscaled ? Time::UnscaledDelta() : Time::Delta());
  }
}

}  // namespace engine
