/*
 * Passes the infinite-bag flag on to the bag, and does nothing while the bag reference is empty.
 */
#include "game/held_buffs/player_infinite_bag_setter.h"

#include "engine/di/container.h"
#include "game/held_buffs/player_buff_controllers.h"

namespace tollmere {

void PlayerInfiniteBagSetter::Inject(InfiniteBagController& controller) {
  controller.isBuffOn.Subscribe(*this, [this](bool on) {
    if (bag) bag->SetIsInfinite(on);
  });
}

}  // namespace tollmere
