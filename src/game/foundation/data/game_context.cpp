/*
 * Gives access to the engine's GameContext and builds resource paths from its override folder,
 * while the debug flag goes to Prefs and so is not part of that object.
 */
#include "game/foundation/data/game_context.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

GameContext& GameContext::Current() { return engine::Engine::Current().Service<GameContext>(); }

void GameContext::SetReviewMode(bool on) {
  // Stored before the stream fires, so a subscriber that calls IsReviewMode sees the new value.
  reviewMode_ = on;
  reviewModeSet_.OnNext(on);
}

bool GameContext::EnterDebugOnce() { return Prefs::HasKey(ENTER_DEBUG_ONCE_KEY); }
void GameContext::SetEnterDebugOnce(bool) { Prefs::SetInt(ENTER_DEBUG_ONCE_KEY, 1); }

std::string GameContext::GetResourcePath(std::string_view normalPath) {
  const std::string& over = Current().ResourceOverridePath;
  if (over.empty()) return std::string(normalPath);
  return fmt::format("{}/{}", over, normalPath);
}

}  // namespace tollmere
