#include "app/installers/world_bindings.h"

#include "content/hud/side_panel.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/hud/game_play_side_ui.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_hatch_sequence_player.h"
#include "game/pets/screen/pet_system_preview.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/timed_buffs/timed_buff_system.h"
#include "game/tutorials/pet_system_tutorial.h"

namespace app {
using namespace tollmere;

// The side panel, the pet screen with its preview and hatch show are built with the scene's HUD and found there;
// the pet tutorial leads to them on island 2.
void BindPetScreens(engine::Container& c) {
  content::RegisterButtonTutorialTemplate(engine::Engine::Current().Service<engine::Resources>());
  c.Bind<GamePlaySideUI>().FromScene();
  c.Bind<PetSystemPreview>().FromScene();
  c.Bind<PetHatchSequencePlayer>().FromScene();
  c.Bind<PetSystemUI>().FromScene();
  c.Bind<PetSystemTutorial>().NonLazy();
}

}  // namespace app
