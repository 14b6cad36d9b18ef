#include "app/installers/world_bindings.h"

#include "content/models/model_library.h"
#include "content/offers/offer_look.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "game/ads/rv_popup_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/offers/rv_firer.h"
#include "game/offers/rv_pin_point_reward_getter.h"
#include "game/offers/rv_trigger_object.h"
#include "game/offers/rv_trigger_object_generator.h"
#include "game/player/player.h"
#include "game/supplies/free_supply_rv_firer.h"

namespace app {
using namespace tollmere;

namespace {
// The island's free-supply spot, which delivers what the offers hand over; looked for where the player stands.
class FreeSupplySpotOfIsland : public IFreeSupplySpot {
 public:
  void Inject(Player& player) { player_ = player; }
  bool HasFreeSupplySpot() const override {
    if (spot_) return true;
    Player* player = player_.Get();
    spot_ = player ? player->GetObject().GetScene().FindComponent<FreeSupplyRVFirer>(true) : nullptr;
    return static_cast<bool>(spot_);
  }

 private:
  engine::Ref<Player> player_;
  mutable engine::Ref<FreeSupplyRVFirer> spot_;
};
}  // namespace

// The firer lives with the island, so an island that ends takes its offers' windows with it.
void BindOffers(engine::Container& c) {
  content::RegisterOfferTemplates(engine::Engine::Current().Service<engine::Resources>(),
                                  engine::Engine::Current().Service<content::ModelLibrary>());
  c.Bind<RVFirer>();
  c.Bind<RVTriggerObjectSpawner>().NonLazy();
  c.Bind<RVPinPointRewardGetter>().NonLazy();
  c.Bind<FreeSupplySpotOfIsland>().As<IFreeSupplySpot>();
  c.Bind<RVTriggerObjectGenerator>().NonLazy();
}

}  // namespace app
