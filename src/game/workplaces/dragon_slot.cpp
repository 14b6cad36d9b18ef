/*
 * Decides which slots of a work place are open, what each one holds and when its worker gets
 * tasks. The group initializes the open slots and hides the rest until OpenSlot makes them appear.
 * An initialized slot loads its state, shows or hides its worker and sets up its nest, whose state
 * changes go back to the database. A hatching egg shows the worker and raises the group's count,
 * and from then on LateUpdate fetches tasks whenever the worker is idle. The group must be
 * initialized before it can open a slot.
 */
#include "game/workplaces/dragon_slot.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/di/container.h"
#include "engine/physics/collider.h"
#include "game/eggs/hatch_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/dragon_task.h"

namespace tollmere {

DragonSlotData DragonSlotDataProvider_Database::GetData(uint64_t slotId) {
  auto* db = DatabaseCenter::Get<DragonSlotDatabase>();
  return db ? db->GetData(slotId) : DragonSlotData{};
}

DragonSlotDataProvider_Configurable::DragonSlotDataProvider_Configurable(
    std::vector<ConfigurableDragonSlotData> slotData, const World& world)
    : slotData_(std::move(slotData)) {
  // The ids are worked out once from world, work-place kind and order, so that GetData only has to
  // compare ids.
  for (auto& entry : slotData_)
    entry.slotId = IdGenerator::Req::DragonSlot(
        IdGenerator::Req::WorkPlace(world.id, static_cast<int>(entry.workPlaceType), 0), entry.order);
}

// A configured entry wins over the database, and the first one wins if two share an id.
DragonSlotData DragonSlotDataProvider_Configurable::GetData(uint64_t slotId) {
  for (auto& entry : slotData_)
    if (entry.slotId == slotId) return entry.slotData;
  return database_.GetData(slotId);
}

void DragonSlot::Inject(IDragonSlotDataProvider* dragonSlotDataProvider, IRewardedAdAdapter* rewardedAdAdapter) {
  dragonSlotDataProvider_ = dragonSlotDataProvider;
  rewardedAdAdapter_ = rewardedAdAdapter;
}

void DragonSlot::SetId(uint64_t id) {
  id_ = id;
  if (HatchController* nest = hatchController.Get()) nest->SetId(id);
}

// The nest has the say once it is initialized. Before that, or without a nest, the flag set by
// Initialize decides, and only Hatched or Empty can come out.
HatchState DragonSlot::State() const {
  if (HatchController* nest = hatchController.Get(); nest && nest->Initialized()) return nest->CurrentState().Value();
  return fixedHatched_ ? HatchState::Hatched : HatchState::Empty;
}

bool DragonSlot::IsWaitingEgg() const {
  HatchController* nest = hatchController.Get();
  return nest && State() == HatchState::Empty && nest->IsWaitingEgg();
}

WorkerDragon* DragonSlot::GetWorkerDragon() {
  // An empty reference is looked up again, so a worker that is added later or replaces a destroyed
  // one is still found.
  if (!workerLooked_ || !workerDragon_) {
    workerLooked_ = true;
    workerDragon_ = GetObject().GetInChildren<WorkerDragon>(true);
  }
  return workerDragon_.Get();
}

void DragonSlot::Initialize(IDragonTaskProvider& taskProvider) {
  isHidden_ = false;
  taskProvider_ = &taskProvider;
  // Drops the subscriptions of an earlier Initialize; otherwise a second call would hatch the
  // worker and save the state twice.
  stateWork_.EndWork();
  DragonSlotData data = dragonSlotDataProvider_ ? dragonSlotDataProvider_->GetData(id_)
                                                : DragonSlotDataProvider_Database().GetData(id_);
  HatchState state = data.hatchState;
  WorkerDragon* worker = GetWorkerDragon();
  HatchController* nest = hatchController.Get();
  if (state == HatchState::Hatched) {
    if (worker) worker->Hatch();
  } else {
    if (worker) worker->Deactivate();
    // Subscribed before the nest is initialized below, so a hatching during that step is not
    // missed.
    if (nest)
      nest->OnEggHatched().First().Subscribe(stateWork_, [this] {
        if (WorkerDragon* w = GetWorkerDragon()) w->Hatch();
      });
  }
  if (!nest) {
    // Without a nest there is nothing to follow or to save, so the loaded state is only kept for
    // State().
    fixedHatched_ = state == HatchState::Hatched;
    return;
  }
  nest->SetId(id_);
  nest->Initialize(state, rewardedAdAdapter_);
  uint64_t id = id_;
  // Subscribed only once the nest holds the loaded state, so that an older value in the nest
  // cannot overwrite the saved one. The id is captured by value, so the callback does not need the
  // slot.
  nest->CurrentState().Subscribe(stateWork_, [id](HatchState s) {
    if (auto* db = DatabaseCenter::Get<DragonSlotDatabase>()) db->SetState(id, s);
  });
}

void DragonSlot::Appear(IDragonTaskProvider& taskProvider) {
  GetObject().SetActive(true);
  glm::vec3 at = GetObject().Position();
  if (appearVFXId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(appearVFXId, at));
  if (appearSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, at));
  Initialize(taskProvider);
}

void DragonSlot::DisableSlot() {
  isHidden_ = true;
  // With no provider LateUpdate stops asking for tasks; Appear passes a provider in again.
  taskProvider_ = nullptr;
  GetObject().SetActive(false);
}

void DragonSlot::SetWorkerDragonData(float attackFrequency, DragonWorkPlaceType type) {
  attackFrequency_ = attackFrequency;
  if (WorkerDragon* worker = GetWorkerDragon()) {
    worker->SetWorkPlaceType(type);
    worker->SetWorkplaceData(attackFrequency);
  }
}

void DragonSlot::EnableReceivingEgg() {
  receivingEgg_ = true;
  if (engine::Collider* c = triggerCollider.Get()) c->SetEnabled(true);
}

void DragonSlot::DisableReceivingEgg() {
  receivingEgg_ = false;
  if (engine::Collider* c = triggerCollider.Get()) c->SetEnabled(false);
}

void DragonSlot::SetWaitingEgg() {
  if (HatchController* nest = hatchController.Get()) nest->SetWaitingEgg();
}

void DragonSlot::SetNotWaitingEgg() {
  if (HatchController* nest = hatchController.Get()) nest->SetNotWaitingEgg();
}

engine::Observable<> DragonSlot::OnDragonHatched() const {
  HatchController* nest = hatchController.Get();
  return nest ? nest->OnEggHatched() : engine::Observable<>();
}

engine::Observable<> DragonSlot::OnHatchingStart() const {
  HatchController* nest = hatchController.Get();
  if (!nest) return {};
  return nest->CurrentState().Where([](HatchState s) { return s == HatchState::Hatching; }).AsUnit();
}

void DragonSlot::LateUpdate() {
  if (!taskProvider_ || isHidden_) return;
  WorkerDragon* worker = GetWorkerDragon();
  // IsIdle also demands an empty queue, so new tasks are fetched only when the last batch is used
  // up and do not pile up.
  if (worker && worker->IsActivated() && worker->IsIdle()) taskProvider_->SetDragonTasks(*worker);
}

DragonSlotsGroup::DragonSlotsGroup(std::vector<DragonSlot*> slots)
    : ordered(GameConfig::Instance().dragonSlotHaveOrder), slots_(std::move(slots)) {}

void DragonSlotsGroup::InitializeDragonSlots(IDragonTaskProvider& provider, int openCount) {
  provider_ = &provider;
  // Ends the hatch and waiting subscriptions of an earlier call, which would otherwise count the
  // same dragon twice.
  EndWork();
  for (size_t i = 0; i < slots_.size(); i++)
    if (HatchController* nest = slots_[i]->GetHatchController()) nest->SetImmediateHatchState(i == 0);
  int dragons = 0;
  for (size_t i = 0; i < slots_.size(); i++) {
    DragonSlot* slot = slots_[i];
    if (int(i) < openCount)
      slot->Initialize(provider);
    else
      slot->DisableSlot();
    if (slot->HaveDragon())
      dragons++;
    else
      // Hidden slots too: a slot opened later counts when it hatches.
      slot->OnDragonHatched().First().Subscribe(*this, [this] { dragonCount_ = dragonCount_.Value() + 1; });
  }
  // Set once after the loop, so listeners see the final number and not a climb from zero. If one
  // of three slots starts hatched this is 1, and the next egg to hatch makes it 2.
  dragonCount_ = dragons;
  // A kind may count more open slots than this work place has: the level still follows the count.
  openSlotCount_ = openCount;
  // Comes last because it reads which slots are hidden or empty, which the loop has just settled.
  SetUpSlotsWaitingEggState();
}

// Chains the free slots so that eggs are asked for one slot at a time when order matters. With
// slots hatched, empty, empty, hidden, the second waits at once, the third starts NEXT_SLOT_WAIT
// after the second begins hatching, and the hidden fourth likewise after the third. Without order
// they all wait at once.
void DragonSlotsGroup::SetUpSlotsWaitingEggState() {
  DragonSlot* previous = nullptr;
  for (DragonSlot* slot : slots_) {
    if (!slot->IsHidden() && !slot->IsEmpty()) continue;
    if (!ordered || !previous) {
      slot->SetWaitingEgg();
    } else {
      slot->SetNotWaitingEgg();
      // Held as a reference that can turn empty, because the slot may be gone by the time the
      // delay has passed.
      engine::Ref<DragonSlot> next = *slot;
      previous->OnHatchingStart().First().Delay(NEXT_SLOT_WAIT).Subscribe(*this, [next] {
        if (DragonSlot* s = next.Get()) s->SetWaitingEgg();
      });
    }
    previous = slot;
  }
}

void DragonSlotsGroup::OpenSlot(int index) {
  // Before InitializeDragonSlots there is no provider to hand on, so the call does nothing, as
  // with an index out of range.
  if (index < 0 || index >= int(slots_.size()) || !provider_) return;
  DragonSlot* slot = slots_[size_t(index)];
  if (slot->IsOpen()) return;  // open already: nothing to open, nothing to count
  slot->Appear(*provider_);
  // Raised after the slot has appeared, so a listener to the count finds it already open.
  openSlotCount_ = openSlotCount_.Value() + 1;
}

// Counts real slots, so it can be lower than openSlotCount_: initialized with a count of 5 on
// three slots, this gives 3 while openSlotCount_ holds 5.
int DragonSlotsGroup::GetOpenSlotCount() const {
  int open = 0;
  for (auto* slot : slots_)
    if (slot->IsOpen()) open++;
  return open;
}

int DragonSlotsGroup::GetEmptySlotCount() const {
  int empty = 0;
  for (auto* slot : slots_)
    if (slot->IsEmpty()) empty++;
  return empty;
}

// Counts afresh from the slots' present states instead of reading dragonCount_.
int DragonSlotsGroup::GetDragonCount() const {
  int dragons = 0;
  for (auto* slot : slots_)
    if (slot->HaveDragon()) dragons++;
  return dragons;
}

// Draws only among hatched slots that have a worker, each equally likely to be listed once; the
// result is null when there are none.
WorkerDragon* DragonSlotsGroup::GetRandomDragon() {
  std::vector<DragonSlot*> hatched;
  for (auto* slot : slots_)
    if (slot->HaveDragon() && slot->GetWorkerDragon()) hatched.push_back(slot);
  if (hatched.empty()) return nullptr;
  return hatched[size_t(engine::Engine::Current().random.Range(0, int(hatched.size())))]->GetWorkerDragon();
}

void DefaultSlotExpander::Expand(int slotIndexToOpen) {
  if (group_) group_->OpenSlot(slotIndexToOpen);
}

}  // namespace tollmere
