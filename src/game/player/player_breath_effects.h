#pragma once
// Two looks a scripted breath leaves on the character, for good: frozen into a block of ice that is knocked
// away, or burnt black. Each is called by an event of the clip that plays on its object.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"

namespace tollmere {

class FreezePlayer : public engine::Component {
 public:
  static constexpr float KNOCK_DELAY = 0.75f, KNOCK_IMPULSE = 300;
  engine::Template icePrefab;
  void OnBreathDone();

 private:
  engine::Routine KnockAway(engine::Object& ice);
};

class BurnPlayer : public engine::Component {
 public:
  engine::Material burntMaterial;
  void OnBreathDone();
};

}  // namespace tollmere
