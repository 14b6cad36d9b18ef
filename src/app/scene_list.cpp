/*
 * Brings the game up: StartGame points the resource folder at installed assets, loads the font,
 * configures the ad layer and registers resources and worlds, then either hands over to a named
 * developer scene or builds the loading scene. Registering a world stores only a builder, and
 * BuildWorld does the work when that builder is called. The loading scene holds the system
 * container and the SystemLoader, whose start-up sequence runs that container and then asks for
 * the first world.
 */
#include "app/scene_list.h"

#include <filesystem>

#include "app/install_paths.h"
#include "app/installers/debug_installer.h"
#include "app/installers/system_installer.h"
#include "app/scenes/named_scenes.h"
#include "app/installers/world_installer.h"
#include "app/system_loader.h"
#include "content/ads/ad_screens.h"
#include "content/effects/effects.h"
#include "content/goods/goods_templates.h"
#include "content/island/biomes.h"
#include "content/monsters/monster_effects.h"
#include "content/screens/choice_popup_screen.h"
#include "content/screens/option_screen.h"
#include "content/screens/skin_screen.h"
#include "content/skins/skin_looks.h"
#include "content/screens/shop_screen.h"
#include "content/scenes/world_scene.h"
#include "content/screens/loading_screen.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/text/font.h"
#include "engine/ui/ui_system.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rv_popup_manager.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/loading/scene_context.h"
#include "game/foundation/loading/world_loader.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/loading/world_scene_selector.h"
#include "game/foundation/data/resource_folder.h"

namespace app {
using namespace tollmere;

namespace {

// The highest world number looked for, itself included.
constexpr int MOST_WORLDS = 999;

}  // namespace

void BuildLoadingScene(engine::Scene& scene, const Options& options) {
  // The ad layer wakes first, as it registers itself for the whole run and starts the publisher's stand-in.
  engine::Object& brisel = scene.Create("Brisel");
  brisel.Add<BriselManager>();
  brisel.Add<BriselAds>();
  brisel.Add<BriselEvent>();
  brisel.Add<BriselOndrel>();
  auto& popups = scene.Create("RVPopUpManager").Add<RVPopUpManager>();
  popups.SetWindows(&engine::Engine::Current().Service<content::OfferPopUpWindows>());
  content::BuildAdCardScreen(scene, ZQXSDKManager::Instance().Card());
  content::AddChoicePopupScreen(scene);
  content::AddOptionScreen(scene);
  content::AddSkinScreen(scene);
  content::AddShopScreen(scene);
  scene.Create("LoadingManager").Add<LoadingManager>();
  scene.Create("WorldSceneManager").Add<WorldSceneManager>();
  engine::Object& system = scene.Create("System");
  // The debug installer joins the same list as the system's, so both fill one container. It keeps
  // a reference to the scene, which must therefore outlive the container's run.
  std::vector<SceneContext::Install> installs{[](engine::Container& c) { c.Install(SystemInstaller{}); }};
  if (options.debugTools)
    installs.push_back([&scene](engine::Container& c) { c.Install(DebugInstaller{.scene = &scene}); });
  // Only added here, not run: SystemLoader::Start looks this component up in its own scene and
  // runs it once the databases are loaded.
  system.Add<SceneContext>(std::move(installs), true);
  system.Add<SystemLoader>();
  content::AddLoadingScreen(scene, LoadingManager::Instance().Context());
}

namespace {

void BuildWorld(engine::Scene& scene, int world) {
  content::FillSounds();  // rendered meanwhile behind the loading screen; an island plays them from its start
  std::string error;
  // A layout that cannot be built is logged and no more; the loader and its container are still
  // created.
  if (!content::BuildWorldScene(scene, world, error)) engine::Log::Error("{}", error);
  engine::Object& loader = scene.Create("WorldLoader");
  auto& worldLoader = loader.Add<WorldLoader>();
  // The world number is read when the container is installed, not now, so a number set on the
  // loader in between is the one used. If the loader is gone by then, the number falls back to 1.
  engine::Ref<WorldLoader> read = worldLoader;
  loader.Add<SceneContext>(std::vector<SceneContext::Install>{
      [read](engine::Container& c) { c.Install(WorldInstaller{.worldId = read ? read->worldId : 1}); },
      [](engine::Container& c) { c.Install(UIInstaller{}); },
  });
}

// Every world with a layout file is a scene of the build, in order.
void RegisterWorlds(engine::Scenes& scenes) {
  // A gap does not end the search: with files for worlds 1, 2 and 4, all three are registered and
  // 3 is passed over.
  for (int world = 1; world <= MOST_WORLDS; world++) {
    std::string name = WorldSceneSelector::SceneName(world);
    if (!std::filesystem::exists(fmt::format("{}/Scenes/{}.json", ResourceFolder::Current(), name))) continue;
    // The number is captured by value, as the builder outlives the loop variable.
    scenes.Register(name, [world](engine::Scene& scene) { BuildWorld(scene, world); });
  }
}

}  // namespace

bool StartGame(engine::Engine& engine, const Options& options, std::string& error) {
  // Must come before RegisterWorlds, which looks for the layout files under the current resource
  // folder.
  if (auto installed = InstalledAssets()) ResourceFolder::Use(installed->string());
  std::filesystem::path fontFile = FontFile();
  auto font = engine::Font::Load(fontFile.string());
  if (!font) {
    error = fmt::format("cannot read the game's font {} (install fonts-quicksand)", fontFile.string());
    return false;
  }
  engine::UiSystem::Get().SetFont(std::move(font));
  ZQXSDKSettings ads;
  ads.analytics.folder = options.dataDir;
  ZQXSDKManager::Instance().Configure(ads);
  auto& resources = engine.Service<engine::Resources>();
  content::RegisterBiomes(resources);
  content::RegisterEffects(resources);
  content::RegisterSounds(resources);
  content::RegisterMonsterEffects(resources);
  content::RegisterGoodTemplates(resources);
  content::RegisterSkinLooks(resources);
  RegisterWorlds(engine.scenes);
  if (!options.scene.empty()) {
    // Looked up only after resources and worlds are registered, since a named scene may build on
    // both. An unknown name fails with the list of valid ones.
    const NamedScene* named = FindNamedScene(options.scene);
    if (!named) {
      error = fmt::format("no scene '{}'; the scenes are: {}", options.scene, NamedSceneList());
      return false;
    }
    content::FillSounds();  // no loading screen to render them behind
    return named->start(engine, options, error);
  }
  // The loading scene is there from the first frame and stays for the whole run.
  BuildLoadingScene(engine.scenes.CreateEmpty("Loading"), options);
  return true;
}

}  // namespace app
