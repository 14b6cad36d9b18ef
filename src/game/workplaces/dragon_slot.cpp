#include "game/workplaces/dragon_slot.h"

#include "engine/core/object.h"

namespace tollmere {

void DragonSlot::Open(IDragonTaskProvider& provider) {
  provider_ = &provider;
  open_ = true;
  GetObject().SetActive(true);
}

void DragonSlot::Hide() {
  open_ = false;
  GetObject().SetActive(false);
}

void DragonSlot::SetWorkerDragonData(float attackFrequency, DragonWorkPlaceType) { attackFrequency_ = attackFrequency; }

void DragonSlotsGroup::InitializeDragonSlots(IDragonTaskProvider& provider, int openCount) {
  provider_ = &provider;
  for (size_t i = 0; i < slots_.size(); i++)
    if (int(i) < openCount)
      slots_[i]->Open(provider);
    else
      slots_[i]->Hide();
  // A kind may count more open slots than this work place has: the level still follows the count.
  openSlotCount_ = openCount;
  RecountDragons();
}

void DragonSlotsGroup::OpenSlot(int index) {
  if (index >= 0 && index < int(slots_.size()) && provider_) slots_[size_t(index)]->Open(*provider_);
  openSlotCount_ = openSlotCount_.Value() + 1;
}

int DragonSlotsGroup::GetEmptySlotCount() const {
  int empty = 0;
  for (auto* slot : slots_)
    if (slot->IsOpen() && !slot->HasDragon()) empty++;
  return empty;
}

void DragonSlotsGroup::RecountDragons() {
  int dragons = 0;
  for (auto* slot : slots_)
    if (slot->HasDragon()) dragons++;
  dragonCount_ = dragons;
}

void DefaultSlotExpander::Expand(int slotIndexToOpen) {
  if (group_) group_->OpenSlot(slotIndexToOpen);
}

}  // namespace tollmere
