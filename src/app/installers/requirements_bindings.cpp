#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/debug/world_debuggers.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/player/player_celebrations.h"
#include "game/player/player_data_adapter.h"
#include "game/player/tollmere_player.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/merchants/upgrade_complete_sequence_player.h"
#include "game/merchants/upgrade_merchant.h"

namespace app {
using namespace tollmere;

void BindRequirements(engine::Container& c) {
  // A scene without a merchant binds none, and the controller and the reveal then do nothing.
  c.Bind<UpgradeMerchant>().FromScene();
  c.Bind<UpgradeCompleteSequencePlayer>().NonLazy();
  c.Bind<UpgradeMerchantController>().NonLazy();
  c.Bind<UpgradeMerchantRevealSequencePlayer>().NonLazy();
  c.Bind<UpgradeMerchantDebugger>();  // the merchant's page of the debug panel, when there is one
}

}  // namespace app
