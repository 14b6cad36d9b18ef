#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/ads/rv_popup_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/goods/world_head_start_stock.h"
#include "game/supplies/free_supply_manager.h"
#include "game/supplies/free_supply_reveal_sequence_player.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_sequence_handler.h"

namespace app {
using namespace tollmere;

void BindFreeSupply(engine::Container& c) {
  // An island without a spot binds none: the manager and the reveal then do nothing, and pushed bundles are only
  // counted by the offers.
  c.Bind<FreeSupplyRVFirer>().FromScene();
  c.Bind<FreeSupplySequenceHandler>().FromScene();
  c.Bind<FreeSupplyManager>().NonLazy();
  c.Bind<FreeSupplyRevealSequencePlayer>().NonLazy();
  c.ExecutionOrder<FreeSupplyRevealSequencePlayer>(FreeSupplyRevealSequencePlayer::EXECUTION_ORDER);
}

}  // namespace app
