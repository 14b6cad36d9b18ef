#pragma once
// One fruit tree: three hit points; when they run out it throws one fruit to the ground, hands it to whoever
// felled it, and withers (shrinks away) until its farm grows it back.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/fsm/fsm.h"
#include "game/goods/harvest.h"

namespace engine {
class Collider;
}

namespace tollmere {

class FruitTree : public engine::Component, public IHarvestable {
 public:
  static constexpr float HP_FULL = 3;
  static constexpr int GROW = 1, WITHER = 2;
  static constexpr float GROW_TIME = 0.5f, WITHER_TIME = 0.5f;
  static constexpr float SHAKE_TIME = 0.2f, SHAKE_STRENGTH = 15, SHAKE_VIBRATO = 10, SHAKE_RANDOMNESS = 90;
  static constexpr float HIT_FX_HEIGHT = 1.5f, DROP_HEIGHT = 1;
  static constexpr float DROP_MIN_DISTANCE = 2, DROP_MAX_DISTANCE = 4;
  static constexpr float DROP_MIN_FLIGHT = 1, DROP_MAX_FLIGHT = 1.2f;
  static constexpr float DROP_MAX_SPIN = 360;

  class FruitTreeFSM : public FSM<FruitTree> {};
  class Grown : public State<FruitTree> {
   public:
    using State::State;
    void OnEnter() override;
  };
  class Withering : public State<FruitTree> {
   public:
    using State::State;
    void OnEnter() override;
  };
  class Withered : public State<FruitTree> {
   public:
    using State::State;
  };

  // Set on the scene object.
  int fruitId = 0;
  engine::Ref<engine::Object> fruitObject;  // the fruit hanging on the tree
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Object> rendererTransform;  // the model: it shakes and scales
  engine::Ref<engine::Object> fullRenderer, hurtRenderer;
  int hitVFXId = 0;
  bool initializeSelf = false;  // for a tree no farm places

  FruitTree() : grown_(*this), withering_(*this), withered_(*this) {}

  void Initialize();
  void Grow();
  void Wither();
  bool IsGrown() const;
  bool IsWithered() const;
  void Shake(float harvestPower);

  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return IsGrown(); }
  float HPLeft() const override { return hp_; }
  void TakeDamage(IHarvester& harvester, float harvestPower) override;

  void Start() override;

 private:
  void UpdateLook();
  void DropFruit(IHarvester& harvester);
  void ScaleModel(float to, float time, bool grow);

  float hp_ = HP_FULL;
  engine::Ref<FruitTreeFSM> fsm_;
  Grown grown_;
  Withering withering_;
  Withered withered_;
};

}  // namespace tollmere
