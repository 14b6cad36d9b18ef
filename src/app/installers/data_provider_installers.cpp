/*
 * Binds the work place and dragon slot data interfaces to providers built from the installer's own
 * lists, with the world passed along for the slots.
 */
#include "app/installers/data_provider_installers.h"

#include "engine/di/container.h"

namespace app {
using namespace tollmere;

void ConfigurableDataProviderInstaller::Install(engine::Container& c) {
  c.Bind<WorkPlaceDataProvider_Configurable>()
      .As<IWorkPlaceDataProvider>()
      .WithArguments(configurableWorkPlaceDatas)
      .NonLazy();
  c.Bind<DragonSlotDataProvider_Configurable>()
      .As<IDragonSlotDataProvider>()
      .WithArguments(configurableSlotDatas, world)
      .NonLazy();
}

}  // namespace app
