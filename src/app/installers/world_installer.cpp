/*
 * Assembles a normal island from the areas' Bind functions. WorldInstaller binds the world, its
 * data correction, cameras and player, then passes the container through each gameplay area;
 * UIInstaller adds the guide camera, the display, the pet screens and the lessons. Both read the
 * current scene id from the game context while installing, so that id must be set beforehand.
 */
#include "app/installers/world_installer.h"

#include "app/installers/world_bindings.h"
#include "engine/di/container.h"
#include "game/foundation/audio_fx/sound_managers.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/world.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/util/biome_material.h"
#include "game/player/player.h"
#include "game/player/player_celebrations.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_mesh_control.h"
#include "game/player/pop_signs.h"
#include "game/player/tollmere_player.h"

namespace app {
using namespace tollmere;

namespace {
// Far below zero so that saved data is corrected before other types start on it.
constexpr int CORRECTION_FIRST = -999;
}

void WorldInstaller::InstallPlayer(engine::Container& c) {
  // Only the interface is bound, which lets the showcase answer it with fixed data.
  c.Bind<PlayerDatabaseAdapter>().As<IPlayerDataAdapter>();
  c.Bind<Player>().FromScene();
  c.Bind<PlayerMeshControl>().FromScene();
  c.Bind<TollmerePlayer>().FromScene();
  c.Bind<PlayerPowerUpAnimationPlayer>().FromScene();
  c.Bind<PlayerItemReceiver>().FromScene();
  c.Bind<PlayerWarningSign>().FromScene();
}

void WorldInstaller::Install(engine::Container& c) {
  c.Bind<World>().WithArguments(worldId, GameContext::Current().CurrentSceneId);
  c.Bind<WorldDataCorrector>().NonLazy();
  // Also answers for the alpha dragon's camera, which the showcase leaves to a separate type.
  c.Bind<CameraManager>().As<CameraManager, IAlphaDragonCameraProvider>().FromScene();
  c.Bind<BiomeMaterialProvider>().NonLazy();
  c.Bind<WorldBaseRequirementsIdConverter>().NonLazy();
  c.Bind<WorldBGMController>().NonLazy();
  InstallPlayer(c);
  BindCombat(c);
  BindRequirements(c);
  BindTraders(c);
  BindAlphaDragon(c);
  BindWorkPlaces(c);
  BindEggs(c);
  BindProduction(c);
  BindWorkerDragons(c);
  BindStage(c);
  BindInvasions(c);
  BindBlockBirds(c);
  BindMonsters(c);
  BindEfficiency(c);
  BindFreeSupply(c);
  BindPets(c);
  BindOffers(c);
  BindTreasureBoxes(c);
  c.ExecutionOrder<WorldDataCorrector>(CORRECTION_FIRST);
}

void UIInstaller::Install(engine::Container& c) {
  c.Bind<GuideCameraController>();
  BindHud(c);
  BindPetScreens(c);
  // The id decides which lessons are bound, so a stale one would teach another island's.
  BindIslandTutorials(c, GameContext::Current().CurrentSceneId);
}

}  // namespace app
