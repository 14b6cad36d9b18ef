// The showcase island on its own: no loading scene and no system container, so its own effect manager is the only
// one and every effect plays once. It loads the databases as start-up does, then builds the island and runs its
// container before the first frame, as a world's loader does once its scene is in.
#include <fmt/format.h>

#include "app/installers/showcase_installer.h"
#include "app/scenes/named_scenes.h"
#include "app/system_loader.h"
#include "content/scenes/showcase.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/loading/scene_context.h"
#include "game/foundation/loading/world_scene_selector.h"
#include "game/goods/collectable_manager.h"

namespace app {
using namespace tollmere;

namespace {

// The numbered scene the selector would play world 99 on: the showcase reads that scene's rows (its invasions),
// while its own world number keeps it apart from the player's islands.
void SelectShowcaseScene(int world) {
  std::vector<std::string> names;
  for (const std::string& name : engine::Engine::Current().scenes.Names())
    if (WorldSceneSelector::GetWorldId(name) >= 0) names.push_back(name);
  WorldSceneSelector(-1, names).SelectWorldScene(world, true);
}

}  // namespace

bool StartShowcase(engine::Engine& engine, const Options&, std::string& error) {
  SystemLoader::SetGraphicSetting(engine::CurrentDevice().MemoryMegabytes(), engine::CurrentDevice().SoftwareGraphics());
  GameConfig::LoadInstance();
  auto problems = SystemLoader::LoadDatabases();
  if (!problems.empty()) {
    error = "the game's data does not fit:";
    for (const std::string& p : problems) error += "\n  " + p;
    return false;
  }
  CollectableManager::LoadPrefabs();
  WorldInstaller_Ad_MultiAlpha installer;
  SelectShowcaseScene(installer.worldId);

  engine::Scene& scene = engine.scenes.CreateEmpty(content::SHOWCASE_SCENE);
  engine.scenes.SetActive(scene);
  content::BuiltShowcase built;
  if (!content::BuildShowcase(scene, installer.worldId, built, error)) return false;
  installer.alphaDragonDataAdapter = built.alphaDragonDataAdapter;
  installer.alphaDragonRendererProvider = built.alphaDragonRendererProvider;
  std::vector<SceneContext::Install> installs{
      [installer](engine::Container& c) mutable { c.Install(installer); },
      [world = installer.worldId](engine::Container& c) {
        c.Install(ShowcaseDataProviders(World{world, GameContext::Current().CurrentSceneId}));
      },
      [](engine::Container& c) { c.Install(Ad_EggMerchantInstaller{}); },
  };
  scene.Create("WorldLoader").Add<SceneContext>(std::move(installs)).Run();
  return true;
}

}  // namespace app
