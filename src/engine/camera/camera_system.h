#pragma once
// Runs the cameras in the cameras phase, after every LateUpdate: target groups gather, virtual cameras follow,
// then brains choose and blend.
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class VirtualCamera;
class CameraBrain;
class TargetGroup;

class CameraSystem : public Lifetime {
 public:
  CameraSystem();
  void Add(VirtualCamera& c) { cameras_.push_back(&c); }
  void Remove(VirtualCamera& c) { std::erase(cameras_, &c); }
  void Add(CameraBrain& b) { brains_.push_back(&b); }
  void Remove(CameraBrain& b) { std::erase(brains_, &b); }
  void Add(TargetGroup& g) { groups_.push_back(&g); }
  void Remove(TargetGroup& g) { std::erase(groups_, &g); }
  uint64_t NextOrder() { return ++order_; }

 private:
  void Run();
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  std::vector<TargetGroup*> groups_;
  uint64_t order_ = 0;
};

}  // namespace engine
