#pragma once
// Return loads its world through the world scene manager, as a cleared island would. Where no manager is
// running (a scene started on its own) the key only says so: making one there would swap out the scene itself.
#include "engine/core/component.h"

namespace tollmere {

class WorldLevelUpTester : public engine::Component {
 public:
  int world = 1;
  void Update() override;
};

// Marks a scene object as a place for small screen captures in recordings; it does nothing itself.
class TinyScreenCapture : public engine::Component {};

}  // namespace tollmere
