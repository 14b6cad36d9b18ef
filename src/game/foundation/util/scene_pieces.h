#pragma once
// Generic pieces that features place on their objects: groups switched together, a trigger that reports
// objects of chosen layers, and an animator-state hook that sets its layer's weight.
#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"

namespace tollmere {

struct GameObjectGroup {
  std::vector<engine::Ref<engine::Object>> gameObjects;
  void Enable() const;
  void Disable() const;
};

class ObjectLayerSensor : public engine::Component {
 public:
  std::vector<std::string> targetLayerNames;

  engine::Subject<engine::Ref<engine::Object>> OnTargetIn;
  engine::Subject<engine::Ref<engine::Object>> OnTargetOut;
  // One flag, not a count: the first target to leave clears it.
  bool IsTargetIn = false;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool Matches(const engine::Object& o) const;
  std::vector<int> layerMasks_;  // the layers of the names that exist
};

class SetLayerWeight : public engine::StateBehaviour {
 public:
  float layerWeight = 1;
  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

}  // namespace tollmere
