#include "game/foundation/pool/persistent_scene.h"

#include "engine/core/engine.h"

namespace tollmere {

engine::Scene& PersistentScene() {
  auto& scenes = engine::Engine::Current().scenes;
  if (engine::Scene* found = scenes.Get(PERSISTENT_SCENE)) return *found;
  engine::Scene* active = scenes.Active();
  engine::Scene& made = scenes.CreateEmpty(PERSISTENT_SCENE);
  // Keeping things is no reason to become the scene new things are made in.
  if (active) scenes.SetActive(*active);
  return made;
}

}  // namespace tollmere
