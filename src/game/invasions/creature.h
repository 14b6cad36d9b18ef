#pragma once
// A monster of an invasion. It runs out of its spawn point to the dragon it was told to threaten, stands there
// threatening until it is hit, flees from whoever hit it, comes back, and dies when its hit points are gone. The
// player's weapon hurts it like any harvestable. Once dead it ignores everything until its pool takes it back.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/goods/harvest.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace tollmere {

// Something creatures can threaten: a worker dragon, the alpha dragon. They stop `threatBound` away from its point.
class CreatureThreatTarget : public engine::Component {
 public:
  float threatBound = 2;
  engine::Ref<engine::Object> targetTransform;  // where they run to; the object itself when unset
  engine::Object& TargetTransform() const { return targetTransform ? *targetTransform.Get() : GetObject(); }
};

class Creature : public engine::Component, public IHarvestable {
 public:
  enum class State { Waiting, Born, Track, Threat, Hit, Escape, Die };
  // Animator triggers of a creature's template.
  static constexpr const char* RUN = "escape";
  static constexpr const char* THREAT = "threat";
  static constexpr const char* HIT = "hit";
  static constexpr const char* DIE = "die";
  static constexpr float ARRIVE = .4f, HIT_TIME = .55f, ESCAPE_TIME = 3, ESCAPE_NEAR_TIME = 5, ESCAPE_NEAR = 3;
  static constexpr float KNOCK_BACK = 350, KNOCK_BACK_CLEAR = 2, TURN_LOOK = 10, DISAPPEAR_FX_HEIGHT = 1.5f;
  static constexpr int DISAPPEAR_FX = 4;
  // While tracking, a wall in this box ahead turns it aside; after this long turning it tries the other side.
  static constexpr glm::vec3 AHEAD_BOX_HALF_EXTENTS{2, 3, 1.5f};
  static constexpr float AHEAD_BOX_DISTANCE = 2, TURN_FLIP_TIME = 7;

  engine::Subject<> OnInitialize;
  engine::Subject<> OnDead;  // once per life
  engine::Property<float> HPLeftProperty{0};

  // Set on the template.
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> look;          // turned to face where it goes
  engine::Ref<engine::Object> threatSign;    // shown while it threatens
  int hitVFXId = 0;
  float dieSeconds = .6f;  // the die clip: it goes back to its pool at 70 % of it

  void Initialize(int maxHP, float speed);
  void SetCreatureThreatTarget(CreatureThreatTarget* target) { target_ = target ? engine::Ref<CreatureThreatTarget>(*target) : engine::Ref<CreatureThreatTarget>(); }
  void StartRunning(engine::Object& born, engine::Object& startTrack);

  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return alive_; }
  float HPLeft() const override { return HPLeftProperty.Value(); }
  float MaxHP() const { return maxHP_; }
  void TakeDamage(IHarvester& harvester, float harvestPower) override;
  // Dies at once, whatever its hit points (a developer's shortcut); one not yet let out goes straight back.
  void Kill();
  State CurrentState() const { return state_; }
  CreatureThreatTarget* ThreatTarget() const { return target_.Get(); }

  void Update() override;
  void FixedUpdate() override;

 private:
  void Enter(State next);
  void Die();
  void Disappear();
  void Trigger(const char* name);
  void Face(glm::vec3 direction);
  glm::vec3 Flat(glm::vec3 v) const { return {v.x, 0, v.z}; }
  bool Blocked(glm::vec3 direction, float distance) const;
  bool WallAhead() const;

  State state_ = State::Waiting;
  bool alive_ = true;
  float maxHP_ = 0, speed_ = 0;
  float stateTime_ = 0, escapeTimer_ = 0, turnTime_ = 0;
  glm::vec3 move_{0}, turn_{0};
  bool rightTurn_ = true;
  engine::Ref<CreatureThreatTarget> target_;
  engine::Ref<engine::Object> startTrack_;
  engine::Ref<engine::Object> attacker_;
  bool attackerIsPlayer_ = false;
  std::vector<IHarvester*> frameHits_;
  uint64_t frameHitsFrame_ = 0;
};

// The bar over a creature: shown while it lives, as long as its hit points, turned to the camera.
class CreatureHPGauge : public engine::Component {
 public:
  engine::Ref<Creature> creature;
  engine::Ref<engine::Object> bar;  // scaled along x

  void Start() override;
  void LateUpdate() override;
};

}  // namespace tollmere
