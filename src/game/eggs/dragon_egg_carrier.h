#pragma once
// The eggs on the player's back: one at a time unless set otherwise, stacked upwards, hidden while the player
// attacks or fishes (the egg would be in the way of the swing and the rod).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/tween/tween.h"
#include "game/eggs/egg_containers.h"
#include "game/player/player_interaction_handler.h"

namespace tollmere {

class DragonEgg;
class AbstractFishingController;
class PlayerAttackController;

class DragonEggCarrier : public engine::Component, public IEggCarrier, public IDragonEggContainer {
 public:
  static constexpr float CARRY_TIME = 0.35f;
  static constexpr float STACK_SPACING = 1.5f;
  static constexpr float HIDE_TIME = 0.15f;

  // Set on the scene object.
  engine::Ref<AbstractFishingController> fishingController;
  engine::Ref<PlayerAttackController> attackController;
  engine::Ref<engine::Object> eggCarryPoint;
  int carryMax = 1;
  int carrySFXId = -1;  // an egg is picked up
  // The carrying pose's weight, 0 to 1: the look bends the arms by it.
  engine::Property<float> CarryRigWeight{0};

  uint64_t Id() const override { return 0; }
  int EggCount() const override { return int(eggStack_.size()); }
  bool IsFull() const override { return EggCount() >= carryMax; }
  void Carry(IPickableEgg& egg) override;
  void Carry(DragonEgg& egg);
  DragonEgg* TakeEgg();  // the top egg, or null
  void LoadEgg(DragonEgg& egg) override;
  void HideEgg() { hideEgg_ = true; }
  void ShowEgg() { hideEgg_ = false; }
  bool EggsHidden() const { return hideEgg_.Value(); }

  void Start() override;

 private:
  void Push(DragonEgg& egg);
  void OnHideChanged(bool hide);
  engine::Object& CarryPoint();

  std::vector<engine::Ref<DragonEgg>> eggStack_;  // last picked on top
  engine::Property<bool> hideEgg_{false};
  engine::Tween eggPointTween_, rigTween_;
};

}  // namespace tollmere
