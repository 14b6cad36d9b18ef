/*
 * Starts the director on its own object at a key press; without a director the key does nothing.
 */
#include "game/showcase/timeline_player.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/timeline/director.h"

namespace tollmere {

void TimelinePlayer::Update() {
  if (!engine::Engine::Current().Service<engine::KeyInput>().Down(key)) return;
  if (auto* director = GetObject().Get<engine::Director>()) director->Play();
}

}  // namespace tollmere
