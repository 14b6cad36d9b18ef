#pragma once
// A treasure box standing on the island: three blows open it, it plays its opening and says so, and a while
// later it says the opening is over. The player's weapon reaches it like any target of the "TreasureBox" layer.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "game/goods/harvest.h"

namespace engine {
class Animator;
class Director;
}  // namespace engine

namespace tollmere {

class TreasureBox : public engine::Component, public IHarvestable {
 public:
  static constexpr int HP = 3;
  static constexpr float OPEN_ANIMATION_TIME = 2.5f, REMOVE_TIME = .5f, HIT_PUNCH = .25f, HIT_PUNCH_TIME = .2f;
  static constexpr const char* HIT = "hit";
  static constexpr const char* OPENED_LAYER = "Default";

  engine::Subject<> OnOpened;
  engine::Subject<> OnOpenAnimationDone;

  // Set on the template.
  int id = 0;
  engine::Ref<engine::Director> openPlayableDirector;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> boxMesh;  // what shakes at a blow
  int boxHitVFXId = 0, boxHitSFXId = -1;

  void Hit();
  void Remove();
  int HitsLeft() const { return hp_; }
  bool IsOpened() const { return hp_ <= 0; }

  // One blow is one hit, however strong the weapon: a box always takes three.
  void TakeDamage(IHarvester&, float) override { Hit(); }
  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return false; }  // pets and automatic aiming leave it alone
  float HPLeft() const override { return static_cast<float>(hp_); }

 private:
  int hp_ = HP;
  bool removing_ = false;
};

}  // namespace tollmere
