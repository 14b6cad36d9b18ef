#include "app/installers/world_bindings.h"

#include "engine/core/object.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/hud/goods_effect_ui.h"
#include "game/merchants/egg_merchant.h"
#include "game/merchants/gem_merchant.h"
#include "game/workplaces/work_place_manager.h"

namespace app {
using namespace tollmere;

namespace {

// The gem trader as the play screen's gem burst sees him.
class GemTraderView : public IGemTrader {
 public:
  void Inject(GemMerchant* merchant) { merchant_ = merchant; }
  engine::Observable<> OnGemMerchantComplete() const override {
    return merchant_ ? merchant_->OnGemMerchantComplete.AsObservable() : engine::Observable<>();
  }
  glm::vec3 Position() const override { return merchant_ ? merchant_->GetObject().Position() : glm::vec3(0); }

 private:
  engine::Ref<GemMerchant> merchant_;
};

}  // namespace

void BindTraders(engine::Container& c) {
  // An island without a trader or an egg merchant binds none; the reveal and the gem burst then do nothing.
  c.Bind<GemMerchant>().FromScene();
  c.Bind<GemTraderConsumer>().FromScene();
  c.Bind<GemMerchantRevealSequencePlayer>().NonLazy();
  c.Bind<GemTraderView>().As<IGemTrader>();
  c.Bind<EggMerchant>().FromScene();
}

}  // namespace app
