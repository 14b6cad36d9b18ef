#include "app/installers/world_bindings.h"
#include "engine/di/container.h"
#include "game/testers/pet_system_test_installer.h"

namespace app {
using namespace tollmere;

// The showcase's recording pieces find what they need in the scene itself (the player, the cameras, the barn).
// The showcase runs without the ad layer, so the pen's video button plays the test scenes' stand-in video, which
// always pays after a second: a recording shows the pigs coming back.
void BindShowcaseExtras(engine::Container& c) {
  c.Bind<PetSystemTestInstaller::TestRVAdapter>().As<IRewardedAdAdapter>();
}

}  // namespace app
