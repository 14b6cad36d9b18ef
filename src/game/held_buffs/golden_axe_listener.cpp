/*
 * Passes the golden-axe flag on to the handler on the same object.
 */
#include "game/held_buffs/golden_axe_listener.h"

#include "engine/di/container.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/held_buffs/player_buff_controllers.h"

namespace tollmere {

void GoldenAxeListener::Inject(GoldenAxeController& controller) {
  controller.isBuffOn.Subscribe(*this, [this](bool on) {
    // Looked up at each notice, so a handler added after Inject is still found.
    auto* handler = GetObject().Get<IGoldenAxeHandler>();
    if (!handler) {
      engine::Log::Warning("{}: a golden-axe listener with no handler beside it", GetObject().Name());
      return;
    }
    handler->SetGoldenAxe(on);
  });
}

}  // namespace tollmere
