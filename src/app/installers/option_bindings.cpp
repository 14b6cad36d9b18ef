#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/options/option_context.h"

namespace app {
using namespace tollmere;

// The option screen's model lives for the run; its screen, kept in the loading scene, applies the stored
// switches as soon as it is injected.
void BindOptions(engine::Container& system) {
  system.Bind<Contexts::Option::OptionContext>().NonLazy();
  system.Bind<OptionUI>().FromScene();
}

}  // namespace app
