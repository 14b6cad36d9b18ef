#pragma once
// Moves every playing director on once a frame. Directors run in the tween phase, before animators read the
// parameters that timelines set.
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Director;

class TimelineSystem : public Lifetime {
 public:
  TimelineSystem();
  void Add(Director& director);
  void Remove(Director& director);

 private:
  void Run();
  std::vector<Director*> live_;
};

}  // namespace engine
