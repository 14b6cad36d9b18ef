/*
 * Moves the stored version into lastVersion and saves the running one for the next run.
 */
#include "game/foundation/loading/version_manager.h"

#include "engine/core/engine.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

VersionManager& VersionManager::Current() { return engine::Engine::Current().Service<VersionManager>(); }

void VersionManager::Initialize(std::string_view applicationVersion) {
  VersionManager& v = Current();
  // Must come before the SetString below, which overwrites the same key.
  v.lastVersion = Prefs::GetString(KEY_LAST_VERSION, std::string(FIRST_VERSION));
  v.currentVersion = std::string(applicationVersion);
  Prefs::SetString(KEY_LAST_VERSION, v.currentVersion);
}

}  // namespace tollmere
