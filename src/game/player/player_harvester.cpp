/*
 * Turns trigger contacts into damage on harvestables and passes the goods they yield to the bag.
 * Both harvesters find the target through HarvestableOf, with the wielder as the object to leave
 * out, and hand themselves to TakeDamage; their Harvest forwards the goods it is given to
 * HarvestIntoBag. The counted one stays harmless until InitCount fills its counter.
 */
#include "game/player/player_harvester.h"

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable.h"

namespace tollmere {

void Haptics::Pop() { engine::CurrentDevice().Vibrate(POP_MILLISECONDS); }

namespace {
// True for self as well, since the walk starts at the object itself.
bool Under(const engine::Object& o, const engine::Object* self) {
  for (const engine::Object* p = &o; p; p = p->Parent())
    if (p == self) return true;
  return false;
}
}  // namespace

IHarvestable* HarvestableOf(engine::Collider& collider, const engine::Object* self) {
  engine::Object& o = collider.GetObject();
  if (self && Under(o, self)) return nullptr;
  // A target's collider may sit on a child of the object that takes the damage (a trunk under its tree).
  if (auto* target = o.GetInParent<IHarvestable>(); target && !(self && Under(target->Transform(), self)))
    return target;
  // Reached when the parent chain gave no usable target; the body's object may still hold one.
  if (engine::Rigidbody* body = collider.AttachedRigidbody())
    if (auto* target = body->GetObject().Get<IHarvestable>(); target && !(self && Under(body->GetObject(), self)))
      return target;
  return nullptr;
}

void HarvestIntoBag(CollectHandler* collectHandler, const std::vector<Collectable*>& collectables) {
  for (Collectable* good : collectables) {
    if (!good) continue;
    int id = good->Id();  // a refused good may recycle itself at once
    if (collectHandler) collectHandler->CollectWithDelay(*good);
    EventBroadcaster::Broadcast(Events::PlayerHarvestedSelf{id});
  }
}

void PlayerHarvester::Harvest(const std::vector<Collectable*>& collectables) {
  HarvestIntoBag(collectHandler.Get(), collectables);
}

void PlayerHarvester::OnTriggerEnter(engine::Collider& other) {
  if (hitCounter_ <= 0) return;
  IHarvestable* target = HarvestableOf(other, &HarvesterObject());
  if (!target) return;
  // Only a harvestable uses up a hit: with hitCountMax 2, two contacts count and a third is
  // ignored until the next InitCount.
  hitCounter_--;
  target->TakeDamage(*this, static_cast<float>(harvestPower));
  Haptics::Pop();
}

void PlayerHarvester_PreyOnly::Harvest(const std::vector<Collectable*>& collectables) {
  HarvestIntoBag(collectHandler.Get(), collectables);
}

void PlayerHarvester_PreyOnly::OnTriggerEnter(engine::Collider& other) {
  IHarvestable* target = HarvestableOf(other, &HarvesterObject());
  // The layer is read from the object that takes the damage, not from the collider that was
  // touched.
  if (!target || target->Transform().Layer() != engine::Layers::Get("Prey")) return;
  target->TakeDamage(*this, static_cast<float>(harvestPower));
}

}  // namespace tollmere
