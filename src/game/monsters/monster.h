#pragma once
// A monster of a zone: it stands at its spawn point until the player comes within sight, pursues the player as far
// as its leash, strikes inside the box in front of it and walks back home when the player leaves, falls or runs
// out of reach. The player's weapon and pets hit it like any harvestable; at no health left it dies and drops
// its good to whoever dealt the last hit. Its numbers are a row of the monster table.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/monster_database.h"
#include "game/foundation/fsm/fsm.h"
#include "game/goods/harvest.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace tollmere {

class Player;
class Monster;

class MonsterFSM : public FSM<Monster> {};

struct MonsterStatus {
  MonsterData monsterData;
  engine::Property<float> hp{0};
  float attackAnimationTiming = 0.35f;  // from the start of a strike to its blow
};

class Monster : public engine::Component, public IHarvestable {
 public:
  static constexpr int IDLE = 1, TRACK = 2, GO_BACK = 3, ATTACK = 4, HIT = 5, END_HIT = 6, DIE = 7;
  static constexpr float ARRIVAL_DISTANCE = 1;
  static constexpr float DEATH_DELAY = 1;  // from the fall to the drop
  static constexpr float FACE_BLEND = 0.75f, TURN_SMOOTH_TIME = 0.05f;
  static constexpr float KNOCK_BACK_CLEARANCE = 2;
  static constexpr float PLAYER_RADIUS = 0.45f;  // how far the player's body reaches into the sight and the box
  // Animator parameters.
  static constexpr const char* SPEED = "Speed";
  static constexpr const char* ATTACK_TRIGGER = "Attack";
  static constexpr const char* TAKE_DAMAGE = "TakeDamage";
  static constexpr const char* IS_DIE = "IsDie";

  // Set on the template.
  int monsterId = 0;
  float attackBoxWidth = 1.4f;  // across the box in front; its depth is the table's attack range
  engine::Ref<engine::Animator> monsterAnimator;
  engine::Ref<engine::Rigidbody> rigidbody;
  int _hitSFX = 7, _hitFX = 2, _attackSFX = 7, _dieFX = 2, _dieSFX = -1;
  int collectableId = 0;  // the good it drops
  float nuckBackPower = 6;  // the speed a player's blow throws it back at
  MonsterStatus monsterStatus;

  engine::Subject<> OnKilled;

  // The player it can see; the zone hands it over at the spawn.
  void Watch(Player* player);
  void Spawn();
  void SetMonsterData(const MonsterData& data);
  int MonsterId() const { return monsterId; }
  const MonsterStatus& Status() const { return monsterStatus; }

  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return isAlive_; }
  float HPLeft() const override { return monsterStatus.hp.Value(); }
  void TakeDamage(IHarvester& harvester, float harvestPower) override;

  // What the states read and do.
  bool PlayerInSight() const;
  bool PlayerInAttackBox() const;
  glm::vec3 SpawnPosition() const { return spawnPosition_; }
  State<Monster>* CurrentState() const;
  // The state it is in, by the event that leads there (IDLE, TRACK, GO_BACK, ATTACK, HIT, DIE); 0 out of play.
  int StateId() const;
  bool IsAttack() const { return attack_.running; }
  void AddMove(glm::vec3 displacement);
  void Halt();  // a body stops walking
  void Raise(int event);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  class Idle : public State<Monster> {
   public:
    using State::State;
    void OnEnter() override;
  };
  class Track : public State<Monster> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
  };
  class GoBack : public State<Monster> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
  };
  class Attack : public State<Monster> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    bool running = false;
    float dealTimer = 0;
    double lastStart = -1e300;  // the first strike comes at once
  };
  class Hit : public State<Monster> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    float timer = 0;
  };
  class Die : public State<Monster> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    float timer = 0;
  };

  void ReadTableRow();
  void Perceive();
  void Perceived(Player& player);
  void KnockBack(IHarvester& harvester);
  void DeathAction();
  void SetSpeed(float speed);
  glm::vec3 Flat(glm::vec3 v) const { return {v.x, 0, v.z}; }

  Idle idle_{*this};
  Track track_{*this};
  GoBack goBack_{*this};
  Attack attack_{*this};
  Hit hit_{*this};
  Die die_{*this};
  engine::Ref<MonsterFSM> fsm_;
  engine::Ref<Player> player_;   // the one it may see
  bool perceived_ = false;       // it has seen the player in this life: it hears the player's fall and return
  bool inSight_ = false;
  bool isAlive_ = false;
  glm::vec3 spawnPosition_{0};
  float yawVelocity_ = 0;
  engine::Ref<engine::Object> lastHarvester_;
  IHarvester* lastHarvesterOf_ = nullptr;  // read only while lastHarvester_ lives
  engine::Lifetime life_;  // what this life listens to: it ends at the death, the recycle or the destruction
};

}  // namespace tollmere
