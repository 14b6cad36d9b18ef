#include "app/installers/world_bindings.h"

#include "content/alpha/alpha_look.h"
#include "engine/di/container.h"
#include "game/foundation/cameras/camera_manager.h"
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
}

void BindAlphaDragon(engine::Container& c) {
  c.Bind<AlphaDragonRendererProvider>().As<IAlphaDragonRendererProvider>().WithArguments(&c).NonLazy();
  c.Bind<AlphaDragonDatabaseAdapter>().As<IAlphaDragonDataAdapter>();
  c.Bind<AlphaDragonController>().FromScene();
  c.Bind<AlphaDragon>().FromScene();
  c.Bind<AlphaDragonEvolutionHandler>().FromScene();
  c.Bind<AlphaDragonCameraController>().FromScene();
  c.Bind<PostLevelUpSequenceHandler>().NonLazy();
  c.Bind<content::LockedWorkPlaceZoneDresser>().WithArguments(&c).NonLazy();
  c.ExecutionOrder<IAlphaDragonRendererProvider>(RENDERER_PROVIDER_ORDER);
  c.ExecutionOrder<AlphaDragonController>(CONTROLLER_ORDER);
}

}  // namespace app
