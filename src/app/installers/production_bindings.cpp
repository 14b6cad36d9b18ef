/*
 * Connects the island's transport system to its alpha dragon through a receiver that is made once
 * both the dragon and its controller are found.
 */
#include "app/installers/world_bindings.h"

#include <memory>

#include "engine/di/container.h"
#include "game/alpha/alpha_dragon.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/workplaces/transport.h"
#include "game/workplaces/transport_receiver.h"

namespace app {
using namespace tollmere;

namespace {

// The island's alpha dragon is where its transporters bring their goods.
class AlphaDragonTransport {
 public:
  void Inject(TransportSystem& transport, AlphaDragon* dragon, AlphaDragonController* controller) {
    // With either one missing, no receiver is set.
    if (!dragon || !controller) return;
    receiver_ = std::make_unique<AlphaDragonTransportReceiver>(*dragon, *controller);
    transport.SetReceiver(receiver_.get());
  }

 private:
  // Owned here, because the transport system is handed only a raw pointer.
  std::unique_ptr<AlphaDragonTransportReceiver> receiver_;
};

}  // namespace

void BindProduction(engine::Container& c) {
  c.Bind<TransportSystem>();
  // Nothing outside this file can ask for this type, so without NonLazy the receiver would never
  // be set.
  c.Bind<AlphaDragonTransport>().NonLazy();
}

}  // namespace app
