/*
 * Registers an island's egg parts: the stock and factory that supply eggs, the scene's components
 * that hold or receive them, and the manager. The carrier, the stocks and the hatch controllers
 * share IDragonEggContainer, so code can deal with them through one interface.
 */
#include "app/installers/world_bindings.h"

#include "content/eggs/egg_look.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/eggs/egg_factory_installers.h"
#include "game/eggs/hatch_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/stage/stage_clear_handler.h"
#include "game/stage/stage_intro_player.h"
#include "game/workplaces/dragon_slot.h"

namespace app {
using namespace tollmere;

void BindEggs(engine::Container& c) {
  c.Bind<content::DefaultEggStock>().NonLazy();
  // The factory gets a function, so an egg is made when the function is called, not while binding.
  c.Install(DefaultDragonEggFactoryInstaller{[] { return content::DragonEggMaker{}.GetEggInstance(); }});
  c.Bind<DragonEggCarrier>().As<DragonEggCarrier, IDragonEggContainer>().FromScene();
  c.Bind<DragonEggStock>().As<DragonEggStock, IDragonEggContainer>().FromSceneAll();
  // Hatch controllers are bound under the shared interface alone, unlike the carrier and the
  // stocks, which also go by their own types.
  c.Bind<HatchController>().As<IDragonEggContainer>().FromSceneAll();
  c.Bind<DragonEggReceiver>().FromSceneAll();
  c.Bind<DragonEggStocksManager>().As<DragonEggStocksManager, IAlphaDragonEggStock, IHeadStartEggs>().FromScene();
  c.Bind<DragonEggManager>().As<DragonEggManager, IWorldEggs>().NonLazy();
  c.Bind<DragonSlotDataProvider_Database>().As<IDragonSlotDataProvider>();
}

}  // namespace app
