#include "game/workplaces/prey.h"

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace tollmere {

void Prey::OnEnable() {
  isAlive_ = true;
  hp_ = HP_MAX;
  hitGameObjectGroup.Disable();
}

void Prey::ShowHurt() {
  if (hp_ != HP_MAX)
    hitGameObjectGroup.Enable();
  else
    hitGameObjectGroup.Disable();
}

void Prey::TakeDamage(IHarvester& harvester, float harvestPower) {
  // A dead pig waits for its pool: a second blow in the same frame neither hurts nor drops again.
  if (!isAlive_) return;
  hp_ -= harvestPower;
  ShowHurt();
  glm::vec3 at = GetObject().Position();
  bool killed = hp_ <= 0;
  EventBroadcaster::Broadcast(Events::PlayFX(hitVFXId, false, at + glm::vec3(0, HIT_FX_HEIGHT, 0)));
  if (harvester.IsPlayer()) EventBroadcaster::Broadcast(Events::PlaySFX(killed ? killSFXId : hitSFXId, at));
  if (!killed) {
    OnHit.OnNext(engine::Ref<engine::Object>(harvester.HarvesterObject()));
    return;
  }
  isAlive_ = false;
  Collectable* drop = CollectableManager::Instantiate(collectableId, &GetObject());
  if (drop) {
    engine::Object& o = drop->GetObject();
    o.SetLocalPosition(glm::vec3(0));
    o.SetLocalRotation(glm::quat(1, 0, 0, 0));
    o.SetParent(nullptr);
    o.SetLocalScale(1);
    drop->SetCollectableByTrigger(true);
    drop->SetPhysical(true);
    // The kick is tuned for a body of IMPULSE_MASS; goods are lighter, so it is given as the speed it would reach.
    if (auto* body = drop->Body())
      body->SetVelocity(body->Velocity() + harvester.HarvesterObject().Forward() * (DROP_IMPULSE / IMPULSE_MASS));
  }
  OnKilled.OnNext();
  if (drop) harvester.Harvest({drop});
  ObjectPool::Recycle(GetObject());
}

}  // namespace tollmere
