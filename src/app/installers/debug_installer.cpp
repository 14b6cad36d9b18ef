/*
 * Binds the debug pages and, when there is a scene, creates the panel's object in it and binds
 * that too. Each page is bound under its own type and under IDebugGUI, the interface they share.
 */
#include "app/installers/debug_installer.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "game/debug/collectable_debugger.h"
#include "game/debug/debug_gui_loader.h"
#include "game/debug/load_world_debugger.h"
#include "game/debug/simple_debuggers.h"
#include "game/foundation/loading/world_scene_manager.h"

namespace app {
using namespace tollmere;

void DebugInstaller::Install(engine::Container& c) {
  c.Bind<WorldSceneManager>().FromScene();
  c.Bind<LoadWorldDebugger>().As<LoadWorldDebugger, IDebugGUI>();
  c.Bind<CollectableDebugger>().As<CollectableDebugger, IDebugGUI>();
  c.Bind<PetDebugger>().As<PetDebugger, IDebugGUI>();
  c.Bind<GemDebugger>().As<GemDebugger, IDebugGUI>();
  c.Bind<SkinDebugger>().As<SkinDebugger, IDebugGUI>();
  // Without a scene the pages stay bound, but no panel is made.
  if (!scene) return;
  auto& loader = scene->Create("DebugGUILoader").Add<DebugGUILoader>();
  // The component already exists on the new object, so the container is given that instance.
  c.Bind<DebugGUILoader>().FromInstance(loader).NonLazy();
}

}  // namespace app
