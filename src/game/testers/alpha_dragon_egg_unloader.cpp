/*
 * Polls the key every frame and, on a press, sends the egg to its point if both objects exist.
 */
#include "game/testers/alpha_dragon_egg_unloader.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/keys.h"
#include "game/foundation/util/util.h"

namespace tollmere {

void AlphaDragonEggUnloader::Update() {
  if (engine::Engine::Current().Service<engine::KeyInput>().Down(KEY)) Unload();
}

void AlphaDragonEggUnloader::Unload() {
  engine::Object* egg = alphaDragonEgg.Get();
  engine::Object* point = eggPoint.Get();
  if (!egg || !point) return;
  // Detached before the flight, so the holder's own movement no longer carries the egg along.
  egg->SetParent(nullptr);
  ArcPath::TweenArcPath(*egg, point->Position(), FLIGHT_SECONDS, ARC_HEIGHT);
}

}  // namespace tollmere
