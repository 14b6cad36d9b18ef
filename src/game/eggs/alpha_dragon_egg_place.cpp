/*
 * PlaceEgg takes the egg over, glides it to the target point and leaves the rest to Settled, which
 * runs when the move ends. placed_ turns true once and is not reset, so a place serves one egg.
 * The egg does not hatch here: its object is destroyed and the dragon's object is switched on.
 */
#include "game/eggs/alpha_dragon_egg_place.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/eggs/dragon_egg.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/beacon.h"

namespace tollmere {

void AlphaDragonEggPlace::Start() {
  if (alphaDragonGameObject && !placed_) alphaDragonGameObject->SetActive(false);
}

void AlphaDragonEggPlace::PlaceEgg(DragonEgg& egg) {
  if (placed_) return;
  placed_ = true;
  if (auto* zone = beacon.Get()) zone->SetRendererEnabled(false);
  egg.OnPlaced();
  engine::Object& shell = egg.GetObject();
  shell.SetParent(targetPoint ? targetPoint.Get() : &GetObject());
  // Old tweens must go before the new ones start; called later, this would stop those too.
  engine::Tween::Kill(shell);
  engine::Tween::Rotate(shell, {0, 0, 0}, TURN_TIME);
  engine::Ref<DragonEgg> placed(egg);
  // Holds a Ref, since the egg may be gone when the 0.5 s are over; the dragon appears even then.
  engine::Tween::LocalMove(shell, {0, 0, 0}, MOVE_TIME).OnComplete(*this, [this, placed] { Settled(placed); });
}

void AlphaDragonEggPlace::Settled(engine::Ref<DragonEgg> egg) {
  if (DragonEgg* e = egg.Get()) {
    if (eggPlacedVFXId >= 0)
      EventBroadcaster::Broadcast(Events::PlayFX(eggPlacedVFXId, e->GetObject().Position() + glm::vec3(0, 1, 0)));
    e->GetObject().Destroy();
  }
  if (alphaDragonGameObject) alphaDragonGameObject->SetActive(true);
}

}  // namespace tollmere
