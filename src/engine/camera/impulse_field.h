#pragma once
// The impulses under way in the running game, made by sources and felt by listeners. They end by themselves.
#include <vector>

#include "engine/camera/impulse.h"

namespace engine {

class ImpulseField {
 public:
  void Add(Impulse impulse) { impulses_.push_back(impulse); }
  // The sum of every impulse's displacement at game time `now`; those that have ended are dropped.
  glm::vec3 Displacement(double now);
  size_t Count() const { return impulses_.size(); }

 private:
  std::vector<Impulse> impulses_;
};

}  // namespace engine
