#pragma once
// A dragon slot of a work place, and the group of a work place's slots. Island 1 has no worker dragons: a slot
// here knows its id, whether it is open and whether it holds a dragon; eggs, hatching and workers join it later.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/reactive/property.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

class IDragonTaskProvider;

class DragonSlot : public engine::Component {
 public:
  uint64_t Id() const { return id_; }
  void SetId(uint64_t id) { id_ = id; }
  bool IsOpen() const { return open_; }
  bool HasDragon() const { return hasDragon_; }
  void SetHasDragon(bool has) { hasDragon_ = has; }

  // Opens the slot (shown) or closes it (hidden); the provider is asked for work once a worker sits here.
  void Open(IDragonTaskProvider& provider);
  void Hide();
  void SetWorkerDragonData(float attackFrequency, DragonWorkPlaceType type);
  float AttackFrequency() const { return attackFrequency_; }
  void EnableReceivingEgg() { receivingEgg_ = true; }
  void DisableReceivingEgg() { receivingEgg_ = false; }
  bool ReceivingEgg() const { return receivingEgg_; }

 private:
  uint64_t id_ = 0;
  bool open_ = false, hasDragon_ = false, receivingEgg_ = true;
  float attackFrequency_ = 0;
  IDragonTaskProvider* provider_ = nullptr;
};

// The slots of one work place, in order: the first n open, the rest hidden.
class DragonSlotsGroup {
 public:
  explicit DragonSlotsGroup(std::vector<DragonSlot*> slots) : slots_(std::move(slots)) {}

  void InitializeDragonSlots(IDragonTaskProvider& provider, int openCount);
  void OpenSlot(int index);  // one more slot: the expansion of a level-up
  const std::vector<DragonSlot*>& Slots() const { return slots_; }
  engine::ReadOnlyProperty<int> OpenSlotCount() const { return openSlotCount_.ReadOnly(); }
  engine::ReadOnlyProperty<int> DragonCount() const { return dragonCount_.ReadOnly(); }
  int GetOpenSlotCount() const { return openSlotCount_.Value(); }
  int GetEmptySlotCount() const;
  int GetDragonCount() const { return dragonCount_.Value(); }
  void RecountDragons();

 private:
  std::vector<DragonSlot*> slots_;  // components of the work place's children: they live as long as it
  IDragonTaskProvider* provider_ = nullptr;
  engine::Property<int> openSlotCount_{0};
  engine::Property<int> dragonCount_{0};
};

// Opens further slots of a work place.
class ISlotExpander {
 public:
  virtual ~ISlotExpander() = default;
  virtual void Initialize(DragonSlotsGroup& slotsGroup) = 0;
  virtual void Expand(int slotIndexToOpen) = 0;
};

class DefaultSlotExpander : public ISlotExpander {
 public:
  void Initialize(DragonSlotsGroup& slotsGroup) override { group_ = &slotsGroup; }
  void Expand(int slotIndexToOpen) override;

 private:
  DragonSlotsGroup* group_ = nullptr;
};

}  // namespace tollmere
