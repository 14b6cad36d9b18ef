#pragma once
// A behaviour attached to a state of a controller: told when the animator enters and leaves that state.
#include <string_view>

namespace engine {

class Animator;

struct StateInfo {
  std::string_view name;
  int hash = 0;
  float normalizedTime = 0;  // whole loops plus the fraction of the current one
  float length = 0;          // seconds of one pass at speed 1
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const StateInfo& state, int layer) {}
  virtual void OnStateExit(Animator& animator, const StateInfo& state, int layer) {}
};

}  // namespace engine
