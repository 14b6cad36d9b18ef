/*
 * Builds the showcase scene from one layout file, which is read twice: once for the island and
 * once for the "showcase" settings. Both reads come before anything is created, then follow the
 * island, its places, the cameras and the player. The finished player is then adapted: its fishing
 * controller is swapped for a scripted one and its pet is removed. The fixed levels and looks go
 * onto a separate object, and the caller gets pointers to two of its components.
 */
#include "content/scenes/showcase.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "content/effects/effects.h"
#include "content/island/island_builder.h"
#include "content/island/island_layout.h"
#include "content/models/model_library.h"
#include "content/player/player_figure.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/showcase_extras.h"
#include "content/scenes/world_scene.h"
#include "content/screens/joystick_screen.h"
#include "content/screens/world_screens.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/json.h"
#include "game/alpha/showcase_alpha.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/resource_folder.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_system.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/player/fishing_controller_ad.h"
#include "game/player/player.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_defend_mode_handler.h"
#include "game/player/player_interaction_handler.h"
#include "game/player/player_mesh_control.h"
#include "game/player/tollmere_player.h"

namespace content {
namespace {

// What the layout's "showcase" entry fixes; the defaults stand for a missing key.
struct Settings {
  int speedLevel = 2, inventoryLevel = 2, weaponLevel = 2;
  int alphaLevelMax = 3;
  std::vector<tollmere::AlphaDragonRendererProvider_Ad_MultiAlpha::IndexType> alphas;
  std::vector<int> fish;
};

bool ReadSettings(const std::string& file, Settings& s, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto json = engine::Json::Parse(text.str());
  if (!json) {
    error = fmt::format("{}: not JSON", file);
    return false;
  }
  const engine::Json& show = (*json)["showcase"];
  const engine::Json& levels = show["levels"];
  // The current value is passed as the fallback, so a missing key leaves the default from Settings
  // in place.
  s.speedLevel = int(levels["speed"].AsInt(s.speedLevel));
  s.inventoryLevel = int(levels["bag"].AsInt(s.inventoryLevel));
  s.weaponLevel = int(levels["weapon"].AsInt(s.weaponLevel));
  s.alphaLevelMax = int(show["alpha_level_max"].AsInt(s.alphaLevelMax));
  const engine::Json& alphas = show["alphas"];
  // The file's order is kept. An entry that gives only an index of 2 becomes the pair {2, 1},
  // since a missing type counts as 1 and a missing index as 0.
  for (size_t i = 0; i < alphas.Size(); i++)
    s.alphas.push_back({int(alphas.At(i)["index"].AsInt(0)), int(alphas.At(i)["type"].AsInt(1))});
  const engine::Json& fish = show["fish"];
  for (size_t i = 0; i < fish.Size(); i++) s.fish.push_back(int(fish.At(i).AsInt(0)));
  return true;
}

// The character of the showcase fishes from a script: the rod, line and gauge the figure was built with move to
// the scripted controller, and the ordinary one goes.
void UseScriptedFishing(tollmere::Player& player, const std::vector<int>& fish) {
  engine::Object& root = player.GetObject();
  auto* ordinary = root.Get<tollmere::PlayerFishingController>();
  // A player without an ordinary controller on its root is left as it is, and the fish list goes
  // unused.
  if (!ordinary) return;
  auto& scripted = root.Add<tollmere::FishingController_Ad>();
  scripted.player = ordinary->player;
  scripted.playerMover = ordinary->playerMover;
  // Without a mesh control the scripted controller's animator is not set here.
  if (auto* mesh = ordinary->playerMeshControl.Get()) scripted.animator = mesh->basicAnimator;
  scripted.fishingRod = ordinary->fishingRod;
  scripted.fishingLineRenderer = ordinary->fishingLineRenderer;
  scripted.rodTip = ordinary->rodTip;
  scripted.lineTip = ordinary->lineTip;
  scripted.fishUpVFXId = Fx::SPLASH;
  scripted.bigFishUpVFXId = Fx::SPLASH;
  scripted.impulseSource = root.Add<engine::ImpulseSource>();
  scripted.fishList = fish;
  // Other components hold their own references to the fishing controller, so each holder must be
  // pointed at the scripted one before the ordinary one is destroyed. A new kind of component that
  // refers to the controller needs its own loop here.
  for (auto* levels : root.GetAllInChildren<tollmere::TollmerePlayer>(true)) levels->fishingController = scripted;
  for (auto* defend : root.GetAllInChildren<tollmere::PlayerDefendModeHandler>(true)) defend->fishingController = scripted;
  for (auto* reach : root.GetAllInChildren<tollmere::PlayerInteractionHandler>(true)) reach->fishingController = scripted;
  for (auto* carrier : root.GetAllInChildren<tollmere::DragonEggCarrier>(true)) carrier->fishingController = scripted;
  // Gauges are searched for in the whole scene rather than under the player, so the comparison
  // keeps one that serves another controller from being taken over. It needs the ordinary
  // controller to be still there.
  for (auto* gauge : root.GetScene().FindComponents<tollmere::PlayerFishingGauge>(true))
    if (gauge->playerFishingController.Get() == ordinary) gauge->playerFishingController = scripted;
  ordinary->SetEnabled(false);
  ordinary->Destroy();
}

// The showcase has no pets: the one that follows the player goes before anything is composed.
void SendPetAway(tollmere::Player& player) {
  engine::Object& root = player.GetObject();
  // This adapter sits on the player's root and refers to the pet, so it goes as well; destroying
  // the pet's object alone would leave it behind.
  if (auto* worry = root.Get<tollmere::PetDragonPlayerActionAdapter>()) worry->Destroy();
  // The pet is found only while it is still a child of the player. It detaches itself on waking,
  // so this has to run before then.
  for (tollmere::PetDragon* pet : root.GetAllInChildren<tollmere::PetDragon>(true)) pet->GetObject().Destroy();
}

}  // namespace

bool BuildShowcase(engine::Scene& scene, int world, BuiltShowcase& built, std::string& error) {
  std::string file = tollmere::ResourceFolder::Current() + "/" + SHOWCASE_FILE;
  auto read = ReadIslandLayout(file);
  if (!read.layout) {
    error = read.error;
    return false;
  }
  Settings settings;
  // Up to here a failure leaves the scene untouched. If BuildPlaces fails further down, the island
  // has already been built into the scene, and built is still not filled in.
  if (!ReadSettings(file, settings, error)) return false;
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  BuiltIsland island = BuildIsland(scene, *read.layout, models);
  if (!BuildPlaces(scene, *read.layout, world, "Showcase.json", error)) return false;
  tollmere::CameraManager& cameras = AddCameraRig(scene);
  tollmere::Player& player = BuildPlayerCharacter(scene, models, read.layout->start);
  // Only these three are given the player to follow; the manager's other cameras get no target
  // here.
  for (auto* camera : {cameras.playerCamera.Get(), cameras.playerZoomInCamera.Get(), cameras.playerSoftCamera.Get()})
    if (camera) camera->follow = player.GetObject();
  UseScriptedFishing(player, settings.fish);
  SendPetAway(player);
  BuildJoystickScreen(scene);
  BuildResourceScreen(scene);

  engine::Object& rig = scene.Create("Showcase");
  auto& levels = rig.Add<tollmere::FixedPlayerDataAdapter>();
  levels.speedLevel = settings.speedLevel;
  levels.inventoryLevel = settings.inventoryLevel;
  levels.weaponLevel = settings.weaponLevel;
  auto& alphaLevels = rig.Add<tollmere::AlphaDragonDataAdapter_Ad_MultiAlpha>();
  alphaLevels.levelMax = settings.alphaLevelMax;
  auto& alphaLooks = rig.Add<tollmere::AlphaDragonRendererProvider_Ad_MultiAlpha>();
  alphaLooks.pairs = settings.alphas;
  // The level-up close-up is the rig's own; it turns to whichever dragon is levelling up.
  if (engine::VirtualCamera* close = cameras.alphaDragonCamera.Get()) close->GetObject().Add<tollmere::AdAlphaDragonCamera>();
  // These point to components owned by the "Showcase" object, so they are valid only as long as
  // that object lives.
  built.alphaDragonDataAdapter = &alphaLevels;
  built.alphaDragonRendererProvider = &alphaLooks;

  AddShowcaseExtras(scene, island);
  return true;
}

}  // namespace content
