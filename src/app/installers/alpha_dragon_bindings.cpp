/*
 * Registers the alpha dragon's parts with an island's container and points the island's cameras at
 * the dragon and the player. Components that belong to the scene are bound from it, while the
 * helpers around them are bound as plain types. The camera wiring is itself a bound type, and its
 * work happens in Inject, once the container hands it the three objects it needs.
 */
#include "app/installers/world_bindings.h"

#include "content/alpha/alpha_look.h"
#include "engine/di/container.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/player/player.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_camera.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/alpha/post_level_up_sequence_handler.h"

namespace app {
using namespace tollmere;

namespace {
constexpr int RENDERER_PROVIDER_ORDER = -110, CONTROLLER_ORDER = -100;

// The world's cameras are pointed at the player and the dragon once both are in the scene; the framing of the
// two together follows their target group unless the scene says otherwise.
class AlphaDragonCameraTargets {
 public:
  void Inject(CameraManager* cameras, Player* player, AlphaDragonController* controller) {
    // All three are needed: with any one absent, the cameras keep the set-up they have.
    if (!cameras || !player || !controller) return;
    cameras->SetUp(player->GetObject(), controller->GetObject());
    engine::VirtualCamera* together = cameras->playerAlphaDragonCamera.Get();
    engine::TargetGroup* group = cameras->targetGroup.Get();
    // A follow target already set on the camera is kept; the group is only the fallback.
    if (together && group && !together->follow) together->follow = group->GetObject();
  }
};
}  // namespace

void BindAlphaDragon(engine::Container& c) {
  c.Bind<AlphaDragonRendererProvider>().As<IAlphaDragonRendererProvider>().WithArguments(&c).NonLazy();
  c.Bind<AlphaDragonDatabaseAdapter>().As<IAlphaDragonDataAdapter>();
  c.Bind<AlphaDragonController>().FromScene();
  c.Bind<AlphaDragon>().FromScene();
  c.Bind<AlphaDragonEvolutionHandler>().FromScene();
  c.Bind<AlphaDragonCameraController>().FromScene();
  c.Bind<PostLevelUpSequenceHandler>().NonLazy();
  c.Bind<content::LockedWorkPlaceZoneDresser>().WithArguments(&c).NonLazy();
  c.Bind<AlphaDragonCameraTargets>().NonLazy();
  // The order is given for the interface because the provider is bound under that alone, while the
  // controller is bound and ordered under its own type.
  c.ExecutionOrder<IAlphaDragonRendererProvider>(RENDERER_PROVIDER_ORDER);
  c.ExecutionOrder<AlphaDragonController>(CONTROLLER_ORDER);
}

}  // namespace app
