/*
 * Binds what frames an island's play, from intro to stage clear, and separately the controllers of
 * the held buffs. The two functions serve different containers: BindStage is called for each
 * island by WorldInstaller, BindHeldBuffs once for the run by SystemInstaller. The island's speed
 * buff listener is therefore bound anew with each island, while the buff controllers outlast it.
 */
#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/goods/world_head_start_stock.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/held_buffs/player_speed_buff_animation_player.h"
#include "game/held_buffs/speed_buff_listener.h"
#include "game/player/player.h"
#include "game/player/player_mesh_control.h"
#include "game/player/tollmere_player.h"
#include "game/stage/ship_controller.h"
#include "game/stage/stage_clear_context.h"
#include "game/stage/stage_clear_handler.h"
#include "game/stage/stage_intro_player.h"
#include "game/stage/stage_outro_player.h"
#include "game/stage/transition_overlay_canvas.h"
#include "game/stage/world_way_point_manager.h"

namespace app {
using namespace tollmere;

void BindStage(engine::Container& c) {
  c.Bind<WorldWayPointManager>().FromScene();
  c.Bind<ShipController>().FromScene();
  c.Bind<TransitionOverlayCanvas>().FromScene();
  c.Bind<WorldHeadStartStock>().FromScene();
  c.Bind<PlayerSpeedBuffAnimationPlayer>().FromScene();
  c.Bind<SpeedBuffListener>().NonLazy();
  c.Bind<StageClearContext>();
  // Neither this nor the clear context is NonLazy, so both wait until something asks for them.
  c.Bind<StageOuttroPlayer>();
  c.Bind<StageClearHandler>().NonLazy();
  c.Bind<StageIntroPlayer>().NonLazy();
  c.ExecutionOrder<StageIntroPlayer>(StageIntroPlayer::EXECUTION_ORDER);
}

// Belongs in the system container; bound per island, the controllers would end with it.
void BindHeldBuffs(engine::Container& c) {
  c.Bind<GoldenAxeController>().NonLazy();
  c.Bind<InfiniteBagController>().NonLazy();
  c.Bind<SpeedBuffController>().NonLazy();
}

}  // namespace app
