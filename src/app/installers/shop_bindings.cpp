#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/shop/shop_popup.h"
#include "game/shop/shop_popup_context.h"
#include "game/skins/skin_ui_context.h"

namespace app {
using namespace tollmere;

// The shop's model lives for the run and is made when first asked for (by its screen, kept in the loading scene,
// or by an island's side panel).
void BindShop(engine::Container& system) {
  system.Bind<Contexts::Shop::ShopPopupContext>();
  system.Bind<ShopPopup>().FromScene();
}

}  // namespace app
