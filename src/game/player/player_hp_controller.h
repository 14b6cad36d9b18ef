#pragma once
// The character's health: a harvestable of 10 points that monsters hit. It heals by itself a while after the last
// hit; at 0 it is killed, which the die action turns into a stun.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/goods/harvest.h"

namespace tollmere {

class PlayerHpController : public engine::Component, public IHarvestable {
 public:
  static constexpr int HP_MAX = 10;
  static constexpr float ADD_HP = 4;       // a second while healing
  static constexpr float HEAL_DELAY = 4;   // seconds after the last hit

  engine::Subject<> OnKilled;
  engine::Subject<> OnHit;
  engine::Property<float> hpProperty{static_cast<float>(HP_MAX)};
  int hitFXId = 0;
  engine::Ref<engine::Object> healParticle;  // shown while healing

  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return isAlive_; }
  float HPLeft() const override { return hpProperty.Value(); }
  void TakeDamage(IHarvester& harvester, float harvestPower) override;
  void SetMaxHp();

 private:
  engine::Routine Heal();
  void ShowHeal(bool shown);

  bool isAlive_ = true;
  engine::RoutineHandle healing_;
};

}  // namespace tollmere
