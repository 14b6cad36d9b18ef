/*
 * Subscribes at Start to the injected controller, so Inject must run first; handlers are looked up
 * again on each change.
 */
#include "game/workplaces/golden_axe_listener.h"

#include "engine/core/object.h"
#include "game/held_buffs/player_buff_controllers.h"

namespace tollmere {

void GoldenAxeListener::Start() {
  if (!controller_) return;
  controller_->isBuffOn.Subscribe(*this, [this](bool on) {
    for (IGoldenAxeHandler* handler : GetObject().GetAll<IGoldenAxeHandler>()) handler->SetGoldenAxe(on);
  });
}

}  // namespace tollmere
