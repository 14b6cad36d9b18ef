/*
 * Fills the showcase island's container and builds the data that stands in for saved progress.
 * Install is the entry point: it binds world, cameras and effects, passes the same container
 * through the helpers for player, eggs, dragons, work places, transport and invasions, and ends
 * with the run order. Interfaces that the islands answer from the database, such as player data
 * and reveals, get fixed types here. The two dragon adapters come from the caller through the
 * installer's fields, so they must be set before Install runs. ShowcaseDataProviders and the egg
 * merchant's installer are not called by Install.
 */
#include "app/installers/showcase_installer.h"

#include "app/installers/world_bindings.h"
#include "content/eggs/egg_look.h"
#include "engine/di/container.h"
#include "game/ads/rv_popup_manager.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_camera.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/alpha/showcase_alpha.h"
#include "game/debug/world_debuggers.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/eggs/hatch_controller.h"
#include "game/foundation/audio_fx/sound_managers.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/util/biome_material.h"
#include "game/goods/world_head_start_stock.h"
#include "game/hud/resources_ui.h"
#include "game/hud/world_ui_scaling.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/invasion_controller.h"
#include "game/invasions/invasion_show.h"
#include "game/invasions/mock_invasion_in_out_player.h"
#include "game/invasions/potion_dropper.h"
#include "game/merchants/egg_merchant_ad.h"
#include "game/player/player.h"
#include "game/player/player_data_adapter.h"
#include "game/player/tollmere_player.h"
#include "game/stage/ship_controller.h"
#include "game/stage/transition_overlay_canvas.h"
#include "game/stage/world_way_point_manager.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_status.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/showcase_reveal.h"
#include "game/workplaces/transport.h"
#include "game/workplaces/work_place_manager.h"

namespace app {
using namespace tollmere;

namespace {
// The lower number goes first: the corrector at -999 runs before the dragon controllers at -100,
// so these start on corrected data.
constexpr int CORRECTION_FIRST = -999, CONTROLLER_ORDER = -100;

// The showcase has no debug panel, yet its recordings end an invasion with key S as the islands' panel does.
class ShowcaseInvasionKey {
 public:
  // The page is taken by reference, not as an optional pointer, so BindInvasionDebugger has to be
  // called for the same container.
  void Inject(InvasionEventFirer::Debugger& page) { page.ListenWithoutPanel(); }
};
}  // namespace

void WorldInstaller_Ad_MultiAlpha::Install(engine::Container& c) {
  // The scene id is read at this moment, so the game context must already name the showcase's
  // scene when Install is called.
  c.Bind<World>().WithArguments(worldId, GameContext::Current().CurrentSceneId);
  c.Bind<WorldDataCorrector>().NonLazy();
  c.Bind<ShipController>().FromScene();
  c.Bind<WorldHeadStartStock>().FromScene();
  c.Bind<WorldWayPointManager>().FromScene();
  // The showcase plays its own effects, and is the only one that does.
  c.Bind<FXManager>().NonLazy();
  c.Bind<SFXManager>().As<SFXManager, ISoundManager>().NonLazy();
  // On the islands CameraManager answers for this interface; here a camera of the scene does, and
  // CameraManager is bound under its own type only.
  c.Bind<AdAlphaDragonCamera>().As<IAlphaDragonCameraProvider>().FromScene();
  // Its work places read their requirement rows through the converter: world 99 has none of its own.
  c.Bind<WorldBaseRequirementsIdConverter>().NonLazy();
  InstallPlayer(c);
  InstallEggSystem(c);
  InstallAlphaDragon(c);
  InstallWorkPlaces(c);
  InstallTransportSystem(c);
  InstallInvasionSystem(c);
  // Of the play screen only the goods display is bound; BindHud is not called.
  BindResources(c);
  c.Bind<DistanceBaseScaleManager>().NonLazy();
  c.Bind<GuideCameraController>();
  c.Bind<CameraManager>().FromScene();
  c.Bind<BiomeMaterialProvider>();
  c.Bind<TransitionOverlayCanvas>().FromScene();
  BindShowcaseExtras(c);
  c.ExecutionOrder<WorldDataCorrector>(CORRECTION_FIRST);
  c.ExecutionOrder<AlphaDragonController>(CONTROLLER_ORDER);
  c.ExecutionOrder<WorkPlaceManager>(WorkPlaceManager::EXECUTION_ORDER);
}

void WorldInstaller_Ad_MultiAlpha::InstallPlayer(engine::Container& c) {
  // The fixed player data is a component of the scene, whereas WorldInstaller binds
  // PlayerDatabaseAdapter to the same interface.
  c.Bind<FixedPlayerDataAdapter>().As<IPlayerDataAdapter>().FromScene();
  c.Bind<Player>().FromScene();
  c.Bind<TollmerePlayer>().FromScene();
}

void WorldInstaller_Ad_MultiAlpha::InstallEggSystem(engine::Container& c) {
  c.Bind<content::DragonEggMaker>().As<IDragonEggFactory>();
  c.Bind<DragonEggCarrier>().As<DragonEggCarrier, IDragonEggContainer>().FromScene();
  c.Bind<DragonEggStock>().As<DragonEggStock, IDragonEggContainer>().FromSceneAll();
  // The carrier, the stocks and the nests all register as IDragonEggContainer, so a new kind of
  // egg holder has to do so too if it is to be found with them. The nests are bound under the
  // interface alone.
  c.Bind<HatchController>().As<IDragonEggContainer>().FromSceneAll();
  c.Bind<DragonEggReceiver>().FromSceneAll();
  c.Bind<DragonEggStocksManager>().As<DragonEggStocksManager, IAlphaDragonEggStock>().FromScene();
  c.Bind<DragonEggManager>().NonLazy();
}

void WorldInstaller_Ad_MultiAlpha::InstallAlphaDragon(engine::Container& c) {
  // Both adapter fields are null by default, and a null one binds nothing, which leaves its
  // interface without an answer from this installer.
  if (alphaDragonDataAdapter)
    c.Bind<AlphaDragonDataAdapter_Ad_MultiAlpha>().As<IAlphaDragonDataAdapter>().FromInstance(*alphaDragonDataAdapter);
  if (alphaDragonRendererProvider) {
    // The provider gets the container's address, so the container must outlive the provider's use
    // of it.
    alphaDragonRendererProvider->SetContainer(&c);
    c.Bind<AlphaDragonRendererProvider_Ad_MultiAlpha>()
        .As<IAlphaDragonRendererProvider>()
        .FromInstance(*alphaDragonRendererProvider);
  }
  // Every dragon of the island; what needs one dragon (invasions, transport, the egg stock) gets the first.
  c.Bind<AlphaDragonController>().FromSceneAll().FirstAnswersOne();
  // FirstAnswersOne is set on dragons and controllers alike, because AlphaDragonTransport asks for
  // a single one of each while the scene may hold several.
  c.Bind<AlphaDragon>().FromSceneAll().FirstAnswersOne();
  c.Bind<AlphaDragonEvolutionHandler>().FromSceneAll();
  c.Bind<AlphaDragonCameraController>().FromSceneAll();
}

void WorldInstaller_Ad_MultiAlpha::InstallWorkPlaces(engine::Container& c) {
  // Takes the place that DragonWorkPlaceRevealDatabaseAdapter has on the islands, so reveals here
  // do not go through the database adapter.
  c.Bind<RevealDataAdapter_Ad>().As<IRevealDataAdapter>();
  c.Bind<DragonWorkPlace>().FromSceneAll();
  c.Bind<WorkerDragon>().FromSceneAll();
  c.Bind<WorkPlaceManager>().NonLazy();
  c.Bind<WorkerDragonStatusProvider>().NonLazy();
  c.ExecutionOrder<WorkerDragon>(WorkerDragon::EXECUTION_ORDER);
}

// Shares the islands' transport binding; with several dragons in the scene, the goods go to the
// one that FirstAnswersOne picks.
void WorldInstaller_Ad_MultiAlpha::InstallTransportSystem(engine::Container& c) { BindProduction(c); }

void WorldInstaller_Ad_MultiAlpha::InstallInvasionSystem(engine::Container& c) {
  c.Bind<InvasionEventController>().NonLazy();
  // Answers for the intro and outro interface, so the invasion code can still ask for a player
  // although the showcase shows neither.
  c.Bind<MockInvasionInOutPlayer>().As<IInvasionInOutPlayer>().NonLazy();
  c.Bind<InvasionEventFirer>().NonLazy();
  c.Bind<InvasionEventRewardSequence>().NonLazy();
  c.Bind<CreatureSpawner>().FromSceneAll();
  BindInvasionDebugger(c);
  // The type is private to this file and nothing asks for it, so NonLazy is what gets it made and
  // the key listened to.
  c.Bind<ShowcaseInvasionKey>().NonLazy();
}

// Yields one record per work place and one per nest: 5 kinds with 3 slots each give 5 work place
// records and 15 slot records. The world is passed through unchanged.
ConfigurableDataProviderInstaller ShowcaseDataProviders(World world) {
  constexpr int SLOTS = 3;  // a work place's nests at most
  ConfigurableDataProviderInstaller providers;
  providers.world = world;
  for (DragonWorkPlaceType kind : {DragonWorkPlaceType::DragonFruitFarm, DragonWorkPlaceType::PigBarn,
                                   DragonWorkPlaceType::Pond, DragonWorkPlaceType::Grill, DragonWorkPlaceType::Freezer}) {
    // The open slot count and the loop below share SLOTS, so no nest is described that is not also
    // open.
    providers.configurableWorkPlaceDatas.push_back({.workPlaceType = kind, .openSlotCount = SLOTS, .isUnlocked = true});
    // Orders count from zero, so each kind gets nests 0, 1 and 2.
    for (int order = 0; order < SLOTS; order++)
      providers.configurableSlotDatas.push_back(
          {.workPlaceType = kind, .order = order, .slotData = {.hatchState = HatchState::Hatched}});
  }
  return providers;
}

void Ad_EggMerchantInstaller::Install(engine::Container& c) {
  // Bound under its own type as well as IMerchant, so code that knows only the interface finds it
  // too.
  c.Bind<EggMerchant_Ad>().As<EggMerchant_Ad, IMerchant>().FromScene();
}

}  // namespace app
