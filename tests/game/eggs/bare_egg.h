#pragma once
// An egg with a shell and its animation events but nothing to draw, for factories in tests.
#include "engine/core/scene.h"
#include "game/eggs/dragon_egg.h"

namespace tollmere {

inline DragonEgg& MakeBareEgg(engine::Scene& scene) {
  engine::Object& o = scene.Create("Egg");
  engine::Object& shell = scene.Create("Shell", &o);
  auto& events = o.Add<EggAnimationEventHandler>();
  auto& egg = o.Add<DragonEgg>();
  egg.eggAnimationEventHandler = events;
  egg.shell = shell;
  return egg;
}

}  // namespace tollmere
