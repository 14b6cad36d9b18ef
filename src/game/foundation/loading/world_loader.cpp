/*
 * Picks the world number, runs the scene context found on its own object, then signals completion.
 */
#include "game/foundation/loading/world_loader.h"

#include "engine/core/object.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"

namespace tollmere {

void WorldLoader::StartLoading() {
  if (overrideWorldId >= 0) {
    worldId = overrideWorldId;
  } else if (auto* status = DatabaseCenter::Get<PlayerStatusDatabase>()) {
    worldId = status->GetWorld();
  }
  // Comes after the choice above, because the installers run inside this call.
  if (auto* context = GetObject().Get<SceneContext>()) context->Run();
  CompleteLoading();
}

}  // namespace tollmere
