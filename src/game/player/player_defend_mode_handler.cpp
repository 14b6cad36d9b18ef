/*
 * Switches the interaction collider off when an invasion starts and on again when it ends; fishing
 * is cancelled at the start and is not taken up again here at the end.
 */
#include "game/player/player_defend_mode_handler.h"

#include "engine/physics/collider.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/fishing_controller.h"

namespace tollmere {

void PlayerDefendModeHandler::Start() {
  EventBroadcaster::GetSubject<Events::InvasionStart>().Subscribe(*this, [this] {
    if (interactionCollider) interactionCollider->SetEnabled(false);  // the zones hear the character leave
    if (fishingController) fishingController->CancelFishing();
  });
  EventBroadcaster::GetSubject<Events::InvasionEnd>().Subscribe(*this, [this] {
    if (interactionCollider) interactionCollider->SetEnabled(true);
  });
}

}  // namespace tollmere
