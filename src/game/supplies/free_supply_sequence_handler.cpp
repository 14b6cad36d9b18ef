/*
 * Plays supply drops one after another and keeps a list of the goods promised but not yet landed.
 * Play records the ids and saves before it queues Drop; Drop takes an id off the list as its good
 * lands and saves at the end; Initialize puts ids left in the save straight into the stock. Inject
 * must come before Initialize, because the saved drop is matched against the world's id.
 */
#include "game/supplies/free_supply_sequence_handler.h"

#include "engine/camera/impulse_source.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/inventory_database_linker.h"
#include "game/goods/world_head_start_stock.h"

namespace tollmere {

// The pairs (good 7, 3) and (good 9, 1) give 7, 7, 7, 9. A null good or an amount of zero or less
// adds nothing.
std::vector<int> FreeSupplySequenceHandler::Expand(const SupplyBundle& bundle) {
  std::vector<int> ids;
  for (const auto& [good, amount] : bundle)
    if (good)
      for (int i = 0; i < amount; i++) ids.push_back(good->id);
  return ids;
}

void FreeSupplySequenceHandler::Start() {
  if (engine::Object* dragon = dragonObject.Get()) dragon->SetActive(false);
}

void FreeSupplySequenceHandler::Initialize() {
  AlignedStock* stock = freeSupplyStock.Get();
  if (!stock) return;
  InventoryDatabaseLinker::LinkDatabase(*stock, IdGenerator::Stock::FreeSupplyStock());
  AutoSaver::Get().Register(*this, *this);
  SavedDocument saved(SAVE_ID);
  if (!saved) return;
  const engine::Json& doc = saved.Object(*saved, "the drop", {"world", "goods"});
  if (saved.Int(doc["world"], 0, 0, "world") != world_.id) return;  // an island left behind takes its drops with it
  bool restored = false;
  for (const engine::Json& id : saved.Array(doc["goods"], "goods").Elements()) {
    Collectable* good = CollectableManager::Instantiate(saved.Int(id, 0, -1, "good"), dropPoint.Get());
    if (!good) {
      saved.DoesNotFit(fmt::format("good {} is not a good; dropped", id.Dump()));
      continue;
    }
    good->GetObject().SetLocalPosition(glm::vec3(0));
    stock->Stock(*good);
    restored = true;
  }
  // The restored ids were never added to undelivered_, so this save takes them out of the drop's
  // document. Without it the next start could stock the same goods again.
  if (restored) AutoSaver::Get().SaveAll();
}

void FreeSupplySequenceHandler::Save() {
  engine::Json goods = engine::Json::MakeArray();
  for (int id : undelivered_) goods.Push(id);
  engine::Json doc = engine::Json::MakeObject();
  doc["world"] = world_.id;
  doc["goods"] = std::move(goods);
  SaveStore::Save(SAVE_ID, std::move(doc));
}

void FreeSupplySequenceHandler::Play(const SupplyBundle& bundle) {
  std::vector<int> ids = Expand(bundle);
  undelivered_.insert(undelivered_.end(), ids.begin(), ids.end());
  // Saved before queuing, since the drop may wait a long time behind another sequence.
  AutoSaver::Get().SaveAll();
  dropping_++;
  // The queued sequence may start after this object is gone, so it holds a Ref and its own copy of
  // the bundle.
  engine::Ref<FreeSupplySequenceHandler> self(*this);
  // Played beside another guide, its end would end that guide too, and the guide camera would be fought over.
  MutexSequenceManager::Schedule(MutexSequence(
      [self, bundle] {
        if (FreeSupplySequenceHandler* handler = self.Get()) handler->StartRoutine(handler->Drop(bundle));
      },
      onGuideOver_.AsObservable()));
}

engine::Routine FreeSupplySequenceHandler::Drop(SupplyBundle bundle) {
  AlignedStock* stock = freeSupplyStock.Get();
  engine::Object& aim = stock ? stock->GetObject() : GetObject();
  // Without a guide camera the joystick is locked by hand. The same test near the end picks the
  // matching release, so guide_ must not change during a drop.
  if (guide_)
    guide_->StartGuide(aim);
  else
    MutexSequenceManager::LockJoystick();
  co_await engine::Seconds(GUIDE_ARRIVAL_TIME);

  if (engine::ImpulseSource* shake = impulse.Get()) shake->Generate();
  // A copy of the Ref is tested again after the wait, in case the dragon was destroyed meanwhile.
  engine::Ref<engine::Object> dragon = dragonObject;
  if (dragon) dragon->SetActive(true);
  EventBroadcaster::Broadcast(Events::PlaySFX(DRAGON_SFX_ID, aim.Position()));
  co_await engine::Seconds(DRAGON_TIME);
  if (dragon) dragon->SetActive(false);

  for (int id : Expand(bundle)) {
    if (Collectable* good = CollectableManager::Instantiate(id, dropPoint.Get())) {
      good->GetObject().SetLocalPosition(glm::vec3(0));
      if (AlignedStock* into = freeSupplyStock.Get()) into->Stock(*good);
    }
    // Takes off one entry, not every equal one: with 7, 7, 9 pending, a landed 7 leaves 7, 9. The
    // id also goes when no good could be made from it.
    if (auto landed = std::find(undelivered_.begin(), undelivered_.end(), id); landed != undelivered_.end())
      undelivered_.erase(landed);
    co_await engine::Frames(1);
  }
  // Until a save runs, the one made in Play still lists the whole bundle, so a game that ends
  // mid-drop can restore it.
  AutoSaver::Get().SaveAll();

  if (guide_)
    guide_->EndGuide();
  else
    MutexSequenceManager::UnlockJoystick();
  // Ends the exclusive part before the linger, so the next queued drop can start while this one
  // still counts in dropping_.
  onGuideOver_.OnNext();
  co_await engine::Seconds(GUIDE_LINGER_TIME);
  dropping_--;
  onSequenceDone_.OnNext();
}

}  // namespace tollmere

template class engine::Injectable<tollmere::FreeSupplySequenceHandler>;
