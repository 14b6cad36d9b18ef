/*
 * On Enter, searches the loaded scenes for a world scene manager and asks it to load the chosen
 * world; when none is found it writes a log line instead.
 */
#include "game/showcase/world_level_up_tester.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/keys.h"
#include "game/foundation/loading/world_scene_manager.h"

namespace tollmere {

namespace {
WorldSceneManager* RunningManager() {
  // The search is made anew at each press, so no pointer to a manager is held while scenes come
  // and go. The first one found is used.
  for (auto& scene : engine::Engine::Current().scenes.Loaded())
    if (auto* found = scene->FindComponent<WorldSceneManager>(true)) return found;
  return nullptr;
}
}  // namespace

void WorldLevelUpTester::Update() {
  if (!engine::Engine::Current().Service<engine::KeyInput>().Down(engine::KeyCode::ENTER)) return;
  if (WorldSceneManager* manager = RunningManager())
    manager->LoadWorldScene(world, false);
  else
    engine::Log::Info("No world scene manager runs here: world {} is not loaded", world);
}

}  // namespace tollmere
