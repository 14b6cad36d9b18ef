#pragma once
// The pop-in of a work place when it is unlocked (its parts in three groups, one after the other), and of its
// stock when the first dragon hatches.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class DragonSlotsGroup;

class DragonWorkPlaceSequencePlayer : public engine::Component {
 public:
  static constexpr float POP_TIME = 0.5f;

  // Set on the scene object.
  std::vector<engine::Ref<engine::Object>> group0, group2;
  engine::Ref<engine::Object> workPlaceStock;

  void Initialize(DragonSlotsGroup& group);
  void InitializeStock();
  void ShowWorkPlaceStock();
  void PlayUnlockSequence();

 private:
  DragonSlotsGroup* slotsGroup_ = nullptr;  // owned by the work place on this object
  std::vector<engine::Ref<engine::Object>> group1_;
  bool stockShown_ = false;
};

}  // namespace tollmere
