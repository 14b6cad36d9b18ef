#pragma once
// Steps every live animator once a frame, in the animation phase.
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"

namespace engine {

class Animator;

class AnimationSystem : public Lifetime {
 public:
  AnimationSystem();
  void Add(Animator& animator);
  void Remove(Animator& animator);
  size_t Count() const { return live_.size(); }

 private:
  void Run();
  std::vector<Animator*> live_;
};

}  // namespace engine
