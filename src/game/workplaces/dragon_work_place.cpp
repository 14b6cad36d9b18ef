/*
 * Takes a work place from its saved state to a running one. Initialize gathers the child slots,
 * then either starts the place at once or leaves it switched off behind its locked zone, from
 * which Unlock later starts it. Both paths meet in InitializeInternal, where slots open before
 * production starts. From then on the open slot count drives the work-place data, the dragon count
 * drives the attack frequency, and the stock capacity is recomputed from data, level bonus and
 * buff.
 */
#include "game/workplaces/dragon_work_place.h"

#include "engine/core/log.h"
#include "engine/di/container.h"  // defines the injection hook this component derives
#include "engine/core/object.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/auto_saver.h"
#include "game/goods/aligned_stock.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_task.h"
#include "game/workplaces/dragon_work_place_sequence_player.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

// Both are defined here because the header only forward-declares the types its unique_ptr members
// own, and destroying them needs the full types.
DragonWorkPlace::DragonWorkPlace() = default;
DragonWorkPlace::~DragonWorkPlace() = default;

void DragonWorkPlace::Initialize(uint64_t id, bool revealed) {
  id_ = id;
  isRevealed_ = revealed;
  if (auto* db = DatabaseCenter::Get<DragonWorkPlaceDatabase>()) {
    reactiveStockBonus_ = db->GetStockBonus(workPlaceType);
    db->OnStockLevelUp().Subscribe(*this, [this](const WorkPlaceStockLevel& level) {
      if (level.workPlaceType != workPlaceType) return;
      if (auto* database = DatabaseCenter::Get<DragonWorkPlaceDatabase>())
        reactiveStockBonus_ = database->GetStockBonus(workPlaceType);
    });
  }

  dragonSlots_.clear();
  for (DragonSlot* slot : GetObject().GetAllInChildren<DragonSlot>()) {
    // The order comes from the size before the push, so the first child gets 0 and the second 1.
    // Saved slot state is looked up by this id, so reordering the children would give a slot
    // another one's state.
    slot->SetId(IdGenerator::Req::DragonSlot(id_, int(dragonSlots_.size())));
    dragonSlots_.push_back(slot);
  }
  dragonSlotsGroup_ = std::make_unique<DragonSlotsGroup>(dragonSlots_);
  if (sequencePlayer) sequencePlayer->Initialize(*dragonSlotsGroup_);

  if (!workPlaceDataProvider_) engine::Log::Error("Work place {} has no data provider", id_);
  // Without a data provider the place counts as locked.
  if (workPlaceDataProvider_ && workPlaceDataProvider_->IsUnlocked(id_)) {
    locked_ = false;
    if (auto* zone = lockedWorkPlaceZone.Get()) zone->Destroy();
    InitializeInternal();
    return;
  }
  locked_ = true;
  engine::Object* zone = lockedWorkPlaceZone.Get();
  if (zone) zone->SetParent(nullptr);  // a root of its own: it stays while the work place is off
  // The zone's handler switches this object off itself; with no zone or no handler it is done
  // here. Unlock relies on it, since it takes an active object as already unlocked.
  if (auto* handler = zone ? zone->Get<ILockedWorkPlaceZone>() : nullptr)
    handler->Initialize(*this);
  else
    GetObject().SetActive(false);
  // Hidden only after the handler is linked, so Reveal just has to switch the zone on.
  if (zone && !revealed) zone->SetActive(false);
}

// The shared start of a saved and a freshly paid work place. The flag keeps the subscriptions and
// production from being set up twice.
void DragonWorkPlace::InitializeInternal() {
  if (internalStarted_) return;
  internalStarted_ = true;
  auto* provider = GetObject().Get<IDragonTaskProvider>();
  int openSlots = workPlaceDataProvider_ ? workPlaceDataProvider_->GetWorkPlaceOpenSlotCount(workPlaceType) : 0;
  if (provider) dragonSlotsGroup_->InitializeDragonSlots(*provider, openSlots);

  dragonSlotsGroup_->OpenSlotCount().Subscribe(*this, [this](int open) {
    if (workPlaceDataProvider_) reactiveWorkPlaceData_ = workPlaceDataProvider_->GetWorkPlaceData(workPlaceType, open);
  });
  // The frequency depends on the number of dragons in the whole place, so one more hatching
  // changes it for the slots already working too.
  dragonSlotsGroup_->DragonCount().Subscribe(*this, [this](int dragons) {
    auto* db = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
    float attack = db ? db->GetAttackFrequency(workPlaceType, dragons) : 0;
    for (DragonSlot* slot : dragonSlots_) slot->SetWorkerDragonData(attack, workPlaceType);
  });
  // Comes after the slots are restored, because whether the stock is shown at once or kept at
  // scale 0 depends on the dragons already there.
  if (sequencePlayer) sequencePlayer->InitializeStock();
  if (provider)
    provider->Initialize();
  else
    engine::Log::Error("Work place {} has no production", id_);

  // An expander component on the object takes precedence; otherwise the place owns a default one,
  // and slotExpander_ points at whichever is used.
  slotExpander_ = GetObject().Get<ISlotExpander>();
  if (!slotExpander_) {
    ownExpander_ = std::make_unique<DefaultSlotExpander>();
    slotExpander_ = ownExpander_.get();
  }
  slotExpander_->Initialize(*dragonSlotsGroup_);
}

void DragonWorkPlace::Reveal() {
  if (isRevealed_) return;
  isRevealed_ = true;
  // The effects play at the zone, which is a root of its own by now; this object's position serves
  // only when there is no zone.
  glm::vec3 at = GetObject().Position();
  if (auto* zone = lockedWorkPlaceZone.Get()) {
    zone->SetActive(true);
    at = zone->Position();
  }
  EventBroadcaster::Broadcast(Events::PlayFX(REVEAL_FX_ID, at));
  EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, at));
  onRevealed_.OnNext();
}

// The object is activated and its slots opened before the sequence plays, because the sequence
// collects the open slots. Saving comes last, after the subscribers and the broadcast, so that
// what they change on the spot is saved too.
void DragonWorkPlace::Unlock() {
  if (GetObject().ActiveSelf()) return;
  locked_ = false;
  GetObject().SetActive(true);
  InitializeInternal();
  if (sequencePlayer) sequencePlayer->PlayUnlockSequence();
  onUnlocked_.OnNext();
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{workPlaceType, id_});
  AutoSaver::Get().SaveAll();
}

// Null when the index set by FetchSlotIndexToExpand lies outside the slots. An increased count of
// 3 gives index 2, the third slot.
engine::Object* DragonWorkPlace::GetExpandedSlot() const {
  DragonSlot* slot = GetDragonSlot(slotIndexToExpand_);
  return slot ? &slot->GetObject() : nullptr;
}

void DragonWorkPlace::ExpandSlot() {
  if (slotExpander_) slotExpander_->Expand(slotIndexToExpand_);
  onDragonSlotAppear_.OnNext();
}

DragonSlot* DragonWorkPlace::GetDragonSlot(int order) const {
  return order >= 0 && order < int(dragonSlots_.size()) ? dragonSlots_[size_t(order)] : nullptr;
}

int DragonWorkPlace::GetOpenSlotCount() const { return dragonSlotsGroup_ ? dragonSlotsGroup_->GetOpenSlotCount() : 0; }
int DragonWorkPlace::GetEmptySlotCount() const { return dragonSlotsGroup_ ? dragonSlotsGroup_->GetEmptySlotCount() : 0; }
int DragonWorkPlace::GetDragonCount() const { return dragonSlotsGroup_ ? dragonSlotsGroup_->GetDragonCount() : 0; }
int DragonWorkPlace::StockedAmount() const { return stock ? stock->StockedCount() : 0; }

// One buff is held at a time: a new one replaces the last instead of adding to it.
void DragonWorkPlace::AddStockBuff(std::shared_ptr<const Buff<int>> buff) {
  stockBuff_ = std::move(buff);
  ApplyStockCapacity();
}

void DragonWorkPlace::RemoveStockBuff(const std::shared_ptr<const Buff<int>>&) {
  stockBuff_.reset();
  ApplyStockCapacity();
}

// Either source changing recomputes the whole sum: a stack capacity of 20 with a bonus of 5 gives
// 25.
void DragonWorkPlace::RegisterStockCapacity(AlignedStock& registered) {
  auto update = [this] {
    defaultStockValue_ = reactiveWorkPlaceData_.Value().stackCapacity + reactiveStockBonus_.Value();
    ApplyStockCapacity();
  };
  reactiveWorkPlaceData_.Subscribe(registered, update);
  reactiveStockBonus_.Subscribe(registered, update);
}

// The buff is applied to the unbuffed value, so repeated calls don't compound it and dropping it
// restores the default.
void DragonWorkPlace::ApplyStockCapacity() {
  if (!stock) return;
  stock->SetCapacity(stockBuff_ ? stockBuff_->Apply(defaultStockValue_) : defaultStockValue_);
}

}  // namespace tollmere
