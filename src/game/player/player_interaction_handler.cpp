/*
 * Sorts what the collider touches by the interfaces found on its object: an egg goes to the
 * carrier, a pond to the rod. Leaving a pond's zone sets the rod's pond to null.
 */
#include "game/player/player_interaction_handler.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace tollmere {

void PlayerInteractionHandler::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.GetObject();
  IEggCarrier* carrier = Carrier();
  if (auto* egg = o.Get<IPickableEgg>(); egg && egg->IsInteractable() && carrier && !carrier->IsFull()) {
    carrier->Carry(*egg);
    return;
  }
  // Also reached by an egg that was not taken, as when the carrier is full.
  if (auto* pond = o.Get<IFishingSpot>())
    if (IFishingSpotUser* rod = Rod()) rod->SetPond(pond);
}

void PlayerInteractionHandler::OnTriggerExit(engine::Collider& other) {
  if (!other.GetObject().Get<IFishingSpot>()) return;
  if (IFishingSpotUser* rod = Rod()) rod->SetPond(nullptr);
}

}  // namespace tollmere
