/*
 * Passes one egg from the carrier's back to the egg place each time a player enters the zone, if
 * the place accepts it.
 */
#include "game/eggs/dragon_egg_receiver.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/egg_containers.h"

namespace tollmere {

IEggPlace* DragonEggReceiver::Place() {
  engine::Object* o = eggPlace.Get();
  if (!o) return nullptr;
  IEggPlace* place = o->Get<IEggPlace>();
  if (!place) {
    engine::Log::Error("Referenced GameObject must contain IEggPlace component!");
    // Forgetting the bad reference keeps the error from being logged again at the next entry.
    eggPlace = {};
  }
  return place;
}

void DragonEggReceiver::OnEnterBeacon(IBeaconPlayer&) {
  DragonEggCarrier* back = carrier.Get();
  IEggPlace* place = Place();
  // CanPlaceEgg is asked before TakeEgg, which already takes the egg off the back.
  if (!back || !place || back->EggCount() == 0 || !place->CanPlaceEgg()) return;
  if (DragonEgg* egg = back->TakeEgg()) place->PlaceEgg(*egg);
}

}  // namespace tollmere
