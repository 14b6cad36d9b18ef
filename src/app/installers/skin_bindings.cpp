#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/skins/skin_ui.h"
#include "game/skins/skin_ui_context.h"

namespace app {
using namespace tollmere;

// The skin screen's model lives for the run, made at start-up so that the side panel's marker is right from the
// first island; its screen and preview stand in the loading scene.
void BindSkins(engine::Container& system) {
  system.Bind<Contexts::Skin::SkinUIContext>().NonLazy();
  system.Bind<SkinUI>().FromScene();
}

}  // namespace app
