#pragma once
// A creature shot down for its good: a pig in a barn's pen, elsewhere a wild one. Three hit points; when killed it
// drops its good, which flies to whoever killed it, and goes back to its pool. A dead pig takes no more hits.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "game/foundation/util/scene_pieces.h"
#include "game/goods/harvest.h"

namespace tollmere {

class Prey : public engine::Component, public IHarvestable {
 public:
  static constexpr float HP_MAX = 3;
  static constexpr float HIT_FX_HEIGHT = 1;
  static constexpr float DROP_IMPULSE = 250, IMPULSE_MASS = 50;

  engine::Subject<> OnKilled;
  engine::Subject<engine::Ref<engine::Object>> OnHit;  // the attacker's object

  // Set on the scene object.
  int collectableId = 0;  // the good it drops
  GameObjectGroup hitGameObjectGroup;  // shown while hurt
  int hitVFXId = 0;
  int hitSFXId = -1;   // the player's blow
  int killSFXId = -1;  // the last squeal

  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return isAlive_; }
  void SetAlive(bool alive) { isAlive_ = alive; }
  float HPLeft() const override { return hp_; }
  void TakeDamage(IHarvester& harvester, float harvestPower) override;

  void OnEnable() override;

 private:
  void Drop(IHarvester& harvester);
  void ShowHurt();

  bool isAlive_ = true;
  float hp_ = HP_MAX;
};

}  // namespace tollmere
