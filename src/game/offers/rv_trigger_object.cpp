/*
 * Takes a pooled pick-up through one appearance: Spawn fetches a clone, Activate grows it, a touch
 * opens the offer, and the answer or an outside call to Despawn shrinks it and recycles it. live_
 * holds from Activate to Despawn, isActivated_ only while a touch counts. Clones are reused, so
 * Activate and SetCollectableData set their state anew each time. The spawner needs its Inject
 * before Spawn can give anything, and it drops an object from its list through the object's own
 * despawn signal.
 */
#include "game/offers/rv_trigger_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/pool/object_pool.h"
#include "game/offers/rv_firer.h"
#include "game/player/player.h"

namespace tollmere {

void RVTriggerObject::Activate(RVFirer& firer, glm::vec3 position) {
  rvFirer_ = &firer;
  live_ = true;
  isActivated_ = false;
  // Ends any tween still on the object before its scale is set to zero, so that an earlier one
  // cannot work against the new growth.
  engine::Tween::Kill(GetObject());
  GetObject().SetPosition(position);
  GetObject().SetLocalScale(glm::vec3(0));
  appearing_ = engine::Tween::Scale(GetObject(), 1.f, APPEAR_SECONDS)
                   .Ease(engine::Ease::OutBack)
                   .OnComplete(*this, [this] { isActivated_ = live_; });
}

void RVTriggerObject::OnTriggerEnter(engine::Collider& other) {
  // The player's own collider only: its swing and its other zones are no walk into the offer.
  if (!isActivated_ || !rvFirer_ || !other.GetObject().Get<Player>()) return;
  engine::Observable<bool> answer = CallRVFirer();
  // One touch opens one offer: walking in again while the answer is pending does nothing.
  isActivated_ = false;
  // The wait belongs to this appearance. Despawn ends it, so an answer that comes after the object
  // has left cannot despawn the same clone in its next appearance.
  answer.First().Subscribe(compositeDisposable_, [this](bool watched) { Despawn(watched); });
}

void RVTriggerObject::Despawn(bool receivedReward) {
  if (!live_) return;
  // Cleared before the listeners run: one that calls Despawn again returns at once and the signal
  // is not sent twice.
  live_ = false;
  onDespawned_.OnNext(receivedReward);
  compositeDisposable_.EndWork();
  isActivated_ = false;
  // A scale-in still running must not arm an object on its way out.
  appearing_.Kill();
  // An object already being destroyed gets no shrinking and does not go back to the pool; its
  // listeners have been told by now.
  if (GetObject().Destroying()) return;
  engine::Tween::Scale(GetObject(), 0.f, DESPAWN_SECONDS).OnComplete(*this, [this] { ObjectPool::Recycle(GetObject()); });
}

std::string RVCollectableTriggerObject::LookName(const CollectableData& data) { return data.spriteTextId; }

void RVCollectableTriggerObject::SetCollectableData(int collectableId,
                                                    const std::vector<std::pair<int, int>>& collectableReward) {
  auto* goods = DatabaseCenter::Get<CollectableDatabase>();
  const CollectableData* shown = goods && goods->Has(collectableId) ? goods->GetCollectableData(collectableId) : nullptr;
  std::string look = shown ? LookName(*shown) : std::string();
  // Switches on the children named like the good and switches off the others. For an unknown good
  // the look is empty and all of them go dark.
  for (auto& renderer : rendererObjects)
    if (engine::Object* o = renderer.Get()) o->SetActive(!look.empty() && o->Name() == look);
  reward_.clear();
  for (auto [id, amount] : collectableReward) {
    const CollectableData* data = goods && goods->Has(id) ? goods->GetCollectableData(id) : nullptr;
    // An unknown good is left out and the rest of the offer stands; if none is known, the reward
    // is empty.
    if (!data) {
      engine::Log::Warning("An offer of good {}, which the game does not know", id);
      continue;
    }
    reward_.emplace_back(data, amount);
  }
}

engine::Observable<bool> RVCollectableTriggerObject::CallRVFirer() { return rvFirer_->FireSupplyRB(rvType, reward_); }

void RVTriggerObjectSpawner::Inject(RVFirer& firer) {
  rvFirer_ = &firer;
  buffRvTriggerObjects_ =
      engine::Engine::Current().Service<engine::Resources>().LoadAll<RVTriggerObjectTemplate>(TEMPLATE_FOLDER);
  for (auto& kind : buffRvTriggerObjects_)
    if (ObjectPool::CountPooled(kind->prefab) == 0) ObjectPool::CreatePool(kind->prefab, POOL_SIZE);
}

RVTriggerObject* RVTriggerObjectSpawner::Spawn(RVType type, glm::vec3 position) {
  if (!rvFirer_) return nullptr;
  // The first template of the kind in load order is used; a kind without a template gives null.
  for (auto& kind : buffRvTriggerObjects_) {
    if (kind->rvType != type) continue;
    auto* object = ObjectPool::Spawn<RVTriggerObject>(kind->prefab, nullptr, position, {1, 0, 0, 0});
    if (!object) {
      engine::Log::Warning("An offer template of kind {} without its offer", static_cast<int>(type));
      return nullptr;
    }
    object->Activate(*rvFirer_, position);
    spawnedTriggerObjects_.emplace_back(*object);
    // The callback holds a Ref to compare with the list's entries. First ends it after one
    // despawn, and the clone's next Spawn subscribes afresh, so subscriptions do not pile up on a
    // reused clone.
    engine::Ref<RVTriggerObject> spawned(*object);
    object->OnDespawned().First().Subscribe(*this, [this, spawned] { std::erase(spawnedTriggerObjects_, spawned); });
    return object;
  }
  return nullptr;
}

RVCollectableTriggerObject* RVTriggerObjectSpawner::SpawnCollectableForm(
    RVType type, glm::vec3 position, int collectableId, const std::vector<std::pair<int, int>>& reward) {
  if (collectableId < 0 || collectableId > MAX_COLLECTABLE_ID) return nullptr;
  RVTriggerObject* object = Spawn(type, position);
  auto* form = dynamic_cast<RVCollectableTriggerObject*>(object);
  if (object && !form) {
    engine::Log::Error("The offer template of kind {} shows no goods", static_cast<int>(type));
    // Spawn has already listed and activated the object, so it leaves by the normal way, which
    // also takes it off the list.
    object->Despawn(false);
    return nullptr;
  }
  if (form) form->SetCollectableData(collectableId, reward);
  return form;
}

void RVTriggerObjectSpawner::Dispose() {
  // Loops over a copy, because each Despawn erases its entry from spawnedTriggerObjects_ through
  // the subscription made in Spawn and would upset a loop over the list itself.
  auto live = spawnedTriggerObjects_;
  for (auto& object : live)
    if (auto* o = object.Get()) o->Despawn(false);
  spawnedTriggerObjects_.clear();
}

}  // namespace tollmere
