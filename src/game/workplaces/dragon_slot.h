#pragma once
// A dragon slot of a work place: the nest where a carried egg hatches and the home of the worker dragon that
// hatches there. The slot opens or hides, restores its nest's saved state, wakes its worker when the egg hatches,
// saves every state change, and hands its idle worker to the work place's production after every frame.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class HatchController;
class IDragonTaskProvider;
class WorkerDragon;

// Where a slot's saved state comes from.
class IDragonSlotDataProvider {
 public:
  virtual ~IDragonSlotDataProvider() = default;
  virtual DragonSlotData GetData(uint64_t slotId) = 0;
};

// The saved slots.
class DragonSlotDataProvider_Database : public IDragonSlotDataProvider {
 public:
  DragonSlotData GetData(uint64_t slotId) override;
};

// Entries set in the scene fix the state of chosen slots; the rest are the saved ones. An entry always speaks of
// the first work place of its kind.
struct ConfigurableDragonSlotData {
  uint64_t slotId = 0;
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;
  int order = 0;
  DragonSlotData slotData;
};

class DragonSlotDataProvider_Configurable : public IDragonSlotDataProvider {
 public:
  DragonSlotDataProvider_Configurable(std::vector<ConfigurableDragonSlotData> slotData, const World& world);
  DragonSlotData GetData(uint64_t slotId) override;
  const std::vector<ConfigurableDragonSlotData>& Entries() const { return slotData_; }

 private:
  std::vector<ConfigurableDragonSlotData> slotData_;
  DragonSlotDataProvider_Database database_;
};

class DragonSlot : public engine::Component, public engine::Injectable<DragonSlot> {
 public:
  // Set on the scene object.
  engine::Ref<HatchController> hatchController;
  engine::Ref<engine::Collider> triggerCollider;  // the nest's egg trigger
  int appearVFXId = -1;
  int appearSFXId = -1;

  void Inject(IDragonSlotDataProvider* dragonSlotDataProvider, IRewardedAdAdapter* rewardedAdAdapter);

  uint64_t Id() const { return id_; }
  void SetId(uint64_t id);
  // Opens the slot with its saved state.
  void Initialize(IDragonTaskProvider& taskProvider);
  // Opened by an expansion: shown with its effect and sound.
  void Appear(IDragonTaskProvider& taskProvider);
  void DisableSlot();
  void SetWorkerDragonData(float attackFrequency, DragonWorkPlaceType type);
  float AttackFrequency() const { return attackFrequency_; }
  void EnableReceivingEgg();
  void DisableReceivingEgg();
  bool ReceivingEgg() const { return receivingEgg_; }
  void SetWaitingEgg();
  void SetNotWaitingEgg();

  bool IsHidden() const { return isHidden_; }
  bool IsOpen() const { return !isHidden_; }
  bool IsEmpty() const { return State() == HatchState::Empty; }
  bool HaveDragon() const { return State() == HatchState::Hatched; }
  bool HasDragon() const { return HaveDragon(); }
  bool IsWaitingEgg() const;
  HatchState State() const;
  // A slot without a nest (a showcase's) that holds a dragon from the start.
  void SetHasDragon(bool has) { fixedHatched_ = has; }
  WorkerDragon* GetWorkerDragon();
  HatchController* GetHatchController() const { return hatchController.Get(); }
  // The egg hatched (once).
  engine::Observable<> OnDragonHatched() const;
  // The nest started hatching; at once for a subscriber to a slot hatching already.
  engine::Observable<> OnHatchingStart() const;

  void LateUpdate() override;

 private:
  uint64_t id_ = 0;
  bool isHidden_ = true;
  bool receivingEgg_ = true;
  bool fixedHatched_ = false;
  float attackFrequency_ = 0;
  IDragonTaskProvider* taskProvider_ = nullptr;
  engine::Ref<WorkerDragon> workerDragon_;
  bool workerLooked_ = false;
  IDragonSlotDataProvider* dragonSlotDataProvider_ = nullptr;
  IRewardedAdAdapter* rewardedAdAdapter_ = nullptr;
  engine::Lifetime stateWork_;  // the subscriptions of the slot's open life
};

// The slots of one work place, in order.
class DragonSlotsGroup : public engine::Lifetime {
 public:
  static constexpr float NEXT_SLOT_WAIT = 1;  // ordered slots: after the slot before starts hatching

  explicit DragonSlotsGroup(std::vector<DragonSlot*> slots);

  // The first `openCount` slots open with their saved state, the rest hide.
  void InitializeDragonSlots(IDragonTaskProvider& provider, int openCount);
  // One more slot, by an expansion. An index past the slots, or a slot open already, opens nothing.
  void OpenSlot(int index);
  void Open(int index) { OpenSlot(index); }
  const std::vector<DragonSlot*>& Slots() const { return slots_; }
  const std::vector<DragonSlot*>& DragonSlots() const { return slots_; }
  engine::ReadOnlyProperty<int> OpenSlotCount() const { return openSlotCount_.ReadOnly(); }
  engine::ReadOnlyProperty<int> DragonCount() const { return dragonCount_.ReadOnly(); }
  int GetOpenSlotCount() const;
  int GetEmptySlotCount() const;
  int GetDragonCount() const;
  WorkerDragon* GetRandomDragon();

  // Whether empty slots wait for eggs one after the other; the game's configuration unless set.
  bool ordered = false;

 private:
  void SetUpSlotsWaitingEggState();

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
