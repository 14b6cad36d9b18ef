#pragma once
// The character's levels (speed, bag, weapon) and the values they turn into: the walking speed, the bag's
// capacity, the weapon in hand and the fishing time. Buffs (timed or a pet's) stack on the table values.
#include <memory>

#include "engine/core/component.h"
#include "engine/di/container.h"
#include "engine/reactive/property.h"
#include "engine/core/ref.h"
#include "game/foundation/buffs/buffable_status.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collect_handler.h"
#include "game/goods/linked_inventory.h"
#include "game/player/player_data_adapter.h"

namespace tollmere {

class PlayerMover;
class PlayerAttackController;
class AbstractFishingController;

class IPlayerBuffStateHandler {
 public:
  virtual ~IPlayerBuffStateHandler() = default;
  virtual void GiveInventoryBuff(std::shared_ptr<const Buff<int>> buff) = 0;
  virtual void RemoveInventoryBuff(const std::shared_ptr<const Buff<int>>& buff) = 0;
  virtual void GiveSpeedBuff(std::shared_ptr<const Buff<float>> buff) = 0;
  virtual void RemoveSpeedBuff(const std::shared_ptr<const Buff<float>>& buff) = 0;
};

class TollmerePlayer : public engine::Component,
                       public engine::Injectable<TollmerePlayer>,
                       public IPlayerBuffStateHandler {
 public:
  // Until the levels are read; a world always reads them before play.
  static constexpr int START_BAG_CAPACITY = 10;
  static constexpr float START_SPEED = 7;
  static constexpr float START_FISHING_TIME = 1.5f;

  engine::Property<int> SpeedLevel{0};
  engine::Property<int> InventoryLevel{0};
  engine::Property<int> WeaponLevel{0};  // the attack controller selects its weapon by it

  // The same bag, stock and intake the Player holds.
  engine::Ref<LinkedInventory> linkedInventory;
  engine::Ref<AlignedStock> bagStock;
  engine::Ref<CollectHandler> collectHandler;
  engine::Ref<PlayerAttackController> attackController;  // takes the weapon of the level in hand
  engine::Ref<AbstractFishingController> fishingController;
  int fullVFXId = 0;  // shown above the character when the bag refuses a good
  static constexpr float FULL_SIGN_HEIGHT = 2.3f;

  void Inject(IPlayerDataAdapter& playerDataAdapter);
  // Reads the levels and ties every value to them, then brings the saved bag back: its capacity is set first.
  void Initialize();

  void IncreaseSpeedLevel();
  void IncreaseInventoryLevel();
  void IncreaseWeaponLevel();

  void GiveInventoryBuff(std::shared_ptr<const Buff<int>> buff) override;
  void RemoveInventoryBuff(const std::shared_ptr<const Buff<int>>& buff) override;
  void GiveSpeedBuff(std::shared_ptr<const Buff<float>> buff) override;
  void RemoveSpeedBuff(const std::shared_ptr<const Buff<float>>& buff) override;
  bool GetHasSpeedBuff() const { return speed_.HasBuff(); }

  // What the bag's stock, the mover and the fishing rod run on.
  engine::ReadOnlyProperty<int> BagCapacity() const { return bagCapacity_.ReactiveValue(); }
  engine::ReadOnlyProperty<float> Speed() const { return speed_.ReactiveValue(); }
  engine::ReadOnlyProperty<float> FishingTime() const { return fishingTime_.ReactiveValue(); }

 private:
  void InitializeLevels();
  void InitializeCollectHandler();

  IPlayerDataAdapter* playerDataAdapter_ = nullptr;
  PlayerMover* playerMover_ = nullptr;
  bool initialized_ = false;
  BuffableStatus<int> bagCapacity_{START_BAG_CAPACITY};
  BuffableStatus<float> speed_{START_SPEED};
  BuffableStatus<float> fishingTime_{START_FISHING_TIME};
};

}  // namespace tollmere
