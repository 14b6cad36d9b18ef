#pragma once
// The engine service that plays tweens: on Phase::Tweens each frame, and on Phase::FixedStep for fixed-step ones.
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Object;
struct TweenState;

class TweenRunner : public Lifetime {
 public:
  TweenRunner();  // hooks itself on the running engine
  static TweenRunner& Current();

  void Add(std::shared_ptr<TweenState> tween);
  int KillOn(const Object& o, bool complete);
  size_t Count() const;  // playing or waiting to play, sequences counted once

 private:
  void Step(bool fixed);
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
