/*
 * Binds the island's work places from the scene, with their state and reveals answered by database
 * types; the showcase binds another type to IRevealDataAdapter, so callers should keep to the
 * interfaces.
 */
#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/workplaces/work_place_manager.h"

namespace app {
using namespace tollmere;

void BindWorkPlaces(engine::Container& c) {
  c.Bind<WorkPlaceDataProvider_Database>().As<IWorkPlaceDataProvider>();
  c.Bind<DragonWorkPlaceRevealDatabaseAdapter>().As<IRevealDataAdapter>();
  c.Bind<DragonWorkPlace>().FromSceneAll();
  c.Bind<WorkPlaceManager>().NonLazy();
  c.ExecutionOrder<WorkPlaceManager>(WorkPlaceManager::EXECUTION_ORDER);
}

}  // namespace app
