#pragma once
// A work place of the island: a fruit farm, a pig barn, a pond, a grill. Hidden until revealed, then shown only
// as its locked zone until the zone's requirement is paid, then unlocked with its slots, stock and production.
// Its object also carries exactly one production component (an IDragonTaskProvider).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/buffs/buffable_status.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/work_place_database.h"

namespace tollmere {

class AlignedStock;
class DragonSlot;
class DragonSlotsGroup;
class DragonWorkPlace;
class DragonWorkPlaceSequencePlayer;
class ISlotExpander;
class IWorkPlaceDataProvider;

// The pay-to-unlock zone of a work place, on the object `lockedWorkPlaceZone` points at. Initialize links the
// zone's requirement to the work place and switches the work place's object off; the zone calls Unlock once paid.
class ILockedWorkPlaceZone {
 public:
  virtual ~ILockedWorkPlaceZone() = default;
  virtual void Initialize(DragonWorkPlace& workPlace) = 0;
};

class DragonWorkPlace : public engine::Component, public engine::Injectable<DragonWorkPlace> {
 public:
  static constexpr int REVEAL_FX_ID = 11;

  // Set on the scene object.
  DragonWorkPlaceType workPlaceType = DragonWorkPlaceType::None;
  engine::Ref<engine::Object> tutorialPoint;
  engine::Ref<engine::Object> lockedWorkPlaceZone;  // a child until Initialize; carries an ILockedWorkPlaceZone
  engine::Ref<DragonWorkPlaceSequencePlayer> sequencePlayer;
  int collectableProduced = 0;  // the good's collectable id
  engine::Ref<AlignedStock> stock;
  int appearSFXId = -1;

  DragonWorkPlace();
  ~DragonWorkPlace() override;

  void Inject(IWorkPlaceDataProvider& workPlaceDataProvider) { workPlaceDataProvider_ = &workPlaceDataProvider; }
  void Initialize(uint64_t id, bool revealed);  // once, by the work-place manager
  void Unlock();                                // the locked zone is paid
  void Reveal();                                // a level-up shows the locked zone

  void FetchSlotIndexToExpand(int increasedSlotCount) { slotIndexToExpand_ = increasedSlotCount - 1; }
  engine::Object* GetExpandedSlot() const;
  void ExpandSlot();
  DragonSlot* GetDragonSlot(int order) const;
  int GetSlotCount() const { return int(dragonSlots_.size()); }
  int GetOpenSlotCount() const;
  int GetEmptySlotCount() const;
  int GetDragonCount() const;
  DragonSlotsGroup* SlotsGroup() const { return dragonSlotsGroup_.get(); }

  void AddStockBuff(std::shared_ptr<const Buff<int>> buff);
  void RemoveStockBuff(const std::shared_ptr<const Buff<int>>& buff);
  // Once, by the production component: the stock whose capacity follows the work-place data.
  void RegisterStockCapacity(AlignedStock& stock);

  uint64_t Id() const { return id_; }
  bool Locked() const { return locked_; }
  bool IsRevealed() const { return isRevealed_; }
  int CollectableProduced() const { return collectableProduced; }
  int StockedAmount() const;
  engine::ReadOnlyProperty<DragonWorkPlaceData> ReactiveWorkPlaceData() const { return reactiveWorkPlaceData_.ReadOnly(); }
  engine::ReadOnlyProperty<int> ReactiveStockBonus() const { return reactiveStockBonus_.ReadOnly(); }
  engine::Observable<> OnRevealed() const { return onRevealed_; }
  engine::Observable<> OnUnlocked() const { return onUnlocked_; }
  engine::Observable<> OnDragonSlotAppear() const { return onDragonSlotAppear_; }

 private:
  void InitializeInternal();
  void ApplyStockCapacity();

  uint64_t id_ = 0;
  bool locked_ = true;
  bool isRevealed_ = false;
  bool internalStarted_ = false;
  engine::Subject<> onRevealed_, onUnlocked_, onDragonSlotAppear_;
  std::shared_ptr<const Buff<int>> stockBuff_;
  int defaultStockValue_ = 0;
  engine::Property<DragonWorkPlaceData> reactiveWorkPlaceData_;
  engine::Property<int> reactiveStockBonus_{0};
  std::vector<DragonSlot*> dragonSlots_;  // components of this object's children
  std::unique_ptr<DragonSlotsGroup> dragonSlotsGroup_;
  ISlotExpander* slotExpander_ = nullptr;
  std::unique_ptr<ISlotExpander> ownExpander_;
  IWorkPlaceDataProvider* workPlaceDataProvider_ = nullptr;
  int slotIndexToExpand_ = 0;
};

}  // namespace tollmere
