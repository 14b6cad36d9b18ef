/*
 * Goes through the current scene's contexts and returns the first container that has started. A
 * scene whose containers have not started yet gives null, just as having no scene does.
 */
#include "game/debug/world_lookup.h"

#include "engine/core/scene.h"
#include "game/foundation/loading/scene_context.h"
#include "game/foundation/loading/world_scene_manager.h"

namespace tollmere {

engine::Container* CurrentWorldContainer() {
  engine::Scene* scene = WorldSceneManager::Instance().CurrentScene();
  if (!scene) return nullptr;
  for (SceneContext* context : scene->FindComponents<SceneContext>(true))
    if (engine::Container* c = context->GetContainer(); c && c->Started()) return c;
  return nullptr;
}

}  // namespace tollmere
