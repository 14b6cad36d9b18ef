/*
 * Runs a monster's life as a state machine fed by events. Awake wires which event leads from which
 * state to which, Spawn resets the shared fields and starts the machine idle, and Update turns the
 * player's crossing of the sight range into events. The states move the monster or strike, reading
 * their numbers from monsterStatus. Blows come in through TakeDamage, which lowers the health and
 * raises HIT or DIE. The fall ends in DeathAction, which drops the good, tells the listeners and
 * hands the object back to the pool, ready for another Spawn.
 */
#include "game/monsters/monster.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/motion/smooth_damp.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/player/player.h"
#include "game/player/player_die_action.h"
#include "game/player/player_harvester.h"
#include "game/player/player_hp_controller.h"

namespace tollmere {

namespace {
// A monster's blow comes from no weapon: the player's health takes it as it is.
class Claws : public IHarvester {
 public:
  explicit Claws(engine::Object& from) : from_(from) {}
  bool IsPlayer() const override { return false; }
  engine::Object& HarvesterObject() override { return from_; }
  void Harvest(const std::vector<Collectable*>&) override {}

 private:
  engine::Object& from_;
};

float YawOf(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }
}  // namespace

void Monster::Awake() {
  auto& machine = GetObject().Add<MonsterFSM>();
  // The global ones first, in this order.
  machine.AddGlobalTransition(idle_, IDLE);
  machine.AddGlobalTransition(die_, DIE);
  machine.AddGlobalTransition(hit_, HIT);
  // track_ is left out, so a TRACK raised in mid-chase has no transition here; die_ is left out of
  // both lists.
  for (State<Monster>* from : std::initializer_list<State<Monster>*>{&idle_, &attack_, &goBack_, &hit_})
    machine.AddTransition(*from, track_, TRACK);
  for (State<Monster>* from : std::initializer_list<State<Monster>*>{&track_, &attack_, &hit_})
    machine.AddTransition(*from, goBack_, GO_BACK);
  machine.AddTransition(track_, attack_, ATTACK);
  machine.AddTransition(hit_, idle_, END_HIT);
  machine.SetInitialState(idle_);
  fsm_ = machine;
}

void Monster::ReadTableRow() {
  if (auto* table = DatabaseCenter::Get<MonsterDatabase>()) {
    if (const MonsterData* row = table->GetMonsterData(monsterId))
      SetMonsterData(*row);
    else
      engine::Log::Error("Monster {} has no row in the monster table", monsterId);
  }
}

// Fills the health to the new maximum as well, so a call in the middle of a life heals the
// monster.
void Monster::SetMonsterData(const MonsterData& data) {
  monsterStatus.monsterData = data;
  monsterStatus.hp = data.maxHp;
}

void Monster::Watch(Player* player) {
  if (player_.Get() == player) return;
  player_ = player;
  perceived_ = inSight_ = false;
}

void Monster::Spawn() {
  // A new life: nothing heard in the last one carries over.
  life_.EndWork();
  // A template may set its id after waking: the row follows the id.
  if (monsterStatus.monsterData.id != monsterId) ReadTableRow();
  // With inSight_ cleared, a player already standing in range counts as coming in at the next
  // Update and starts the chase.
  perceived_ = inSight_ = false;
  lastHarvester_ = {};
  lastHarvesterOf_ = nullptr;
  isAlive_ = true;
  monsterStatus.hp = monsterStatus.monsterData.maxHp;
  // The leash and the way home are measured from here, so the object must be in place before Spawn
  // is called.
  spawnPosition_ = GetObject().Position();
  // A death in the middle of a strike leaves this set, and TakeDamage would then skip the flinch
  // in the new life.
  attack_.running = false;
  if (monsterAnimator) {
    monsterAnimator->SetBool(IS_DIE, false);
    monsterAnimator->SetFloat(SPEED, 0);
  }
  if (fsm_) {
    fsm_->StopRunning();
    fsm_->StartRunning(idle_);
  }
}

void Monster::OnDisable() {
  life_.EndWork();
  if (fsm_) fsm_->StopRunning();
}

State<Monster>* Monster::CurrentState() const { return fsm_ ? fsm_->CurrentState() : nullptr; }

int Monster::StateId() const {
  if (!fsm_ || !fsm_->IsRunning()) return 0;
  const State<Monster>* s = fsm_->CurrentState();
  if (s == &idle_) return IDLE;
  if (s == &track_) return TRACK;
  if (s == &goBack_) return GO_BACK;
  if (s == &attack_) return ATTACK;
  if (s == &hit_) return HIT;
  if (s == &die_) return DIE;
  return 0;
}

void Monster::Raise(int event) {
  // The fall is final: whatever else this frame or the next brings, it does not stand up again.
  if (!isAlive_ && event != DIE) return;
  if (fsm_) fsm_->Event(event);
}

bool Monster::PlayerInSight() const { return inSight_; }

bool Monster::PlayerInAttackBox() const {
  Player* player = player_.Get();
  if (!player || !player->GetObject().ActiveInHierarchy()) return false;
  glm::vec3 local = GetObject().InverseTransformPoint(player->GetObject().Position());
  float depth = monsterStatus.monsterData.attackRange;
  // Works in the monster's own frame, z ahead and x sideways; height is not tested. With a width
  // of 1.4 the player's centre counts up to 1.15 to either side, and with a range of 2 from 0.45
  // behind to 2.45 ahead.
  return local.z > -PLAYER_RADIUS && local.z < depth + PLAYER_RADIUS &&
         std::abs(local.x) < attackBoxWidth / 2 + PLAYER_RADIUS;
}

void Monster::Update() {
  if (isAlive_) Perceive();
}

// The sight is a sphere about the monster: the player coming in and going out are what it reacts to.
void Monster::Perceive() {
  Player* player = player_.Get();
  bool inSight = false;
  if (player && player->GetObject().ActiveInHierarchy()) {
    glm::vec3 d = player->GetObject().Position() - GetObject().Position();
    inSight = glm::length(d) < monsterStatus.monsterData.perceiveDistance + PLAYER_RADIUS;
  }
  // Crossings raise events, staying does not: a monster pulled home by its leash is not sent out
  // again from here by a player who simply remains in range.
  if (inSight == inSight_) return;
  inSight_ = inSight;
  if (!inSight) {
    Raise(GO_BACK);
    return;
  }
  if (!perceived_) Perceived(*player);
  PlayerHpController* hp = player->playerHpController.Get();
  if (!hp || hp->IsAlive()) Raise(TRACK);
}

void Monster::Perceived(Player& player) {
  perceived_ = true;
  // Both handlers hold this monster, so they hang on life_: Spawn and OnDisable end it, and
  // neither fires for a monster in the pool or doubles in its next life.
  if (PlayerHpController* hp = player.playerHpController.Get())
    hp->OnKilled.Subscribe(life_, [this] { Raise(GO_BACK); });
  if (auto* die = player.GetObject().GetInChildren<PlayerDieAction>(true))
    die->OnPlayerResurrection.Subscribe(life_, [this] { Raise(TRACK); });
}

void Monster::SetSpeed(float speed) {
  if (monsterAnimator) monsterAnimator->SetFloat(SPEED, speed);
}

void Monster::AddMove(glm::vec3 v) {
  engine::Object& o = GetObject();
  // v is one frame's step, usually far shorter than the unit forward vector, so the blend turns
  // gently: forward (0, 0, 1) with a step of (0.1, 0, 0) gives (0.075, 0, 0.25), a yaw of about 17
  // degrees.
  glm::vec3 forward = glm::mix(o.Forward(), v, FACE_BLEND);
  float yaw = glm::length(Flat(forward)) > 1e-5f ? YawOf(forward) : o.Euler().y;
  float now = o.Euler().y;
  // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, so the damping
  // heads for 370 instead of swinging back through 180.
  float turn = std::remainder(yaw - now, 360.f);
  float next = engine::SmoothDamp(now, now + turn, yawVelocity_, TURN_SMOOTH_TIME, engine::Time::Delta());
  glm::quat rotation = engine::FromEuler({0, next, 0});
  o.SetRotation(rotation);
  float dt = engine::Time::Delta();
  if (!rigidbody || dt <= 0) {
    o.SetPosition(o.Position() + v);
    return;
  }
  // A body moves at the speed that covers the step, so that walls and knock-backs still have their say.
  rigidbody->SetAngularVelocity(glm::vec3(0));
  rigidbody->MoveRotation(rotation);
  rigidbody->SetVelocity({v.x / dt, rigidbody->Velocity().y, v.z / dt});
}

// The velocity set by the last AddMove stays on the body, so a state that stops moving has to
// clear it or the monster slides on.
void Monster::Halt() {
  if (rigidbody) rigidbody->SetVelocity({0, rigidbody->Velocity().y, 0});
}

void Monster::TakeDamage(IHarvester& harvester, float harvestPower) {
  // Blows during the fall are ignored, so DIE is raised once and the last harvester stays the one
  // that killed.
  if (monsterStatus.hp.Value() <= 0) return;
  lastHarvester_ = harvester.HarvesterObject();
  lastHarvesterOf_ = &harvester;
  monsterStatus.hp = monsterStatus.hp.Value() - harvestPower;
  bool byPlayer = harvester.IsPlayer();
  if (byPlayer) {
    // Halt comes first because the knock-back is added to the velocity: a chase at 4 towards the
    // player would eat up most of a push of 6.
    Halt();
    KnockBack(harvester);
  }
  Haptics::Pop();
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlaySFX(_hitSFX, at));
  EventBroadcaster::Broadcast(Events::PlayFX(_hitFX, at + glm::vec3(0, 1, 0)));
  if (monsterStatus.hp.Value() <= 0) {
    isAlive_ = false;
    Raise(DIE);
    return;
  }
  // A pet's shot only hurts; the player's blow makes it flinch, unless it is striking.
  if (!byPlayer || attack_.running) return;
  if (CurrentState() == &hit_)
    hit_.OnEnter();
  else
    Raise(HIT);
}

void Monster::KnockBack(IHarvester& harvester) {
  glm::vec3 direction = Flat(harvester.HarvesterObject().Forward());
  if (glm::length(direction) < 1e-5f || !rigidbody) return;
  direction = glm::normalize(direction);
  auto blocked = engine::PhysicsWorld::Current().Raycast(
      GetObject().Position() + glm::vec3(0, .5f, 0), direction, KNOCK_BACK_CLEARANCE,
      {.layers = engine::Layers::Mask({"Wall", "CreatureBlocker"}), .triggers = false});
  if (!blocked) rigidbody->SetVelocity(rigidbody->Velocity() + direction * nuckBackPower);
}

void Monster::DeathAction() {
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlayFX(_dieFX, at + glm::vec3(0, .6f, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(_dieSFX, at));
  Collectable* drop = CollectableManager::Instantiate(collectableId, &GetObject());
  if (drop) {
    engine::Object& o = drop->GetObject();
    o.SetLocalPosition(glm::vec3(0, .6f, 0));
    o.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Detached before the recycle, or the drop would go to the pool along with the monster.
    o.SetParent(nullptr);
    o.SetLocalScale(1);
  }
  OnKilled.OnNext();
  if (drop && lastHarvester_ && lastHarvesterOf_) lastHarvesterOf_->Harvest({drop});
  lastHarvester_ = {};
  lastHarvesterOf_ = nullptr;
  ObjectPool::Recycle(GetObject());
}

// States.

void Monster::Idle::OnEnter() {
  _target.SetSpeed(0);
  _target.Halt();
}

void Monster::Track::OnEnter() { _target.SetSpeed(1); }
void Monster::Track::OnUpdate() {
  Player* player = _target.player_.Get();
  if (!player) {
    _target.Raise(GO_BACK);
    return;
  }
  glm::vec3 to = _target.Flat(player->GetObject().Position() - _target.GetObject().Position());
  if (glm::length(to) > 1e-4f)
    _target.AddMove(glm::normalize(to) * _target.monsterStatus.monsterData.pursuitSpeed * engine::Time::Delta());
  if (_target.PlayerInAttackBox()) _target.Raise(ATTACK);
  // The leash wins over a strike chosen this frame: the later event is the one taken.
  if (glm::length(_target.Flat(_target.GetObject().Position() - _target.spawnPosition_)) >
      _target.monsterStatus.monsterData.moveDistance)
    _target.Raise(GO_BACK);
}
void Monster::Track::OnExit() { _target.SetSpeed(0); }

void Monster::GoBack::OnEnter() { _target.SetSpeed(1); }
void Monster::GoBack::OnUpdate() {
  glm::vec3 to = _target.Flat(_target.spawnPosition_ - _target.GetObject().Position());
  // Stopping a unit short also keeps normalize away from a zero vector. The leash is still
  // measured from the spawn point, not from where it stops.
  if (glm::length(to) < ARRIVAL_DISTANCE) {
    _target.Raise(IDLE);
    return;
  }
  _target.AddMove(glm::normalize(to) * _target.monsterStatus.monsterData.backSpeed * engine::Time::Delta());
}
void Monster::GoBack::OnExit() { _target.SetSpeed(0); }

void Monster::Attack::OnEnter() {
  _target.Halt();
  running = false;
  dealTimer = 0;
}
void Monster::Attack::OnUpdate() {
  const MonsterData& data = _target.monsterStatus.monsterData;
  double now = engine::Time::UnscaledNow();
  // The delay runs from start to start and OnEnter does not reset it, so leaving the box gains
  // nothing: with a delay of 2, a strike begun at 10 lets the next begin just after 12.
  if (!running && now - lastStart > data.attackDelay) {
    if (_target.monsterAnimator) _target.monsterAnimator->SetTrigger(ATTACK_TRIGGER);
    running = true;
    lastStart = now;
    EventBroadcaster::Broadcast(Events::PlaySFX(_target._attackSFX, _target.GetObject().Position()));
  }
  if (running) {
    dealTimer += engine::Time::Delta();
    if (dealTimer > _target.monsterStatus.attackAnimationTiming) {
      Player* player = _target.player_.Get();
      if (player && _target.PlayerInAttackBox())
        if (PlayerHpController* hp = player->playerHpController.Get()) {
          Claws claws(_target.GetObject());
          hp->TakeDamage(claws, data.attackPower);
        }
      running = false;
    }
  } else if (!_target.PlayerInAttackBox()) {
    _target.Raise(TRACK);
  }
}

void Monster::Hit::OnEnter() {
  timer = 0;
  if (_target.monsterAnimator) _target.monsterAnimator->SetTrigger(TAKE_DAMAGE);
}
void Monster::Hit::OnUpdate() {
  timer += engine::Time::Delta();
  // Nothing in this state touches the velocity, so the knock-back plays out during hitDelay; then
  // the sight decides between chase and home.
  if (timer >= _target.monsterStatus.monsterData.hitDelay) _target.Raise(_target.PlayerInSight() ? TRACK : GO_BACK);
}

void Monster::Die::OnEnter() {
  timer = 0;
  _target.SetSpeed(0);
  _target.Halt();
  if (_target.monsterAnimator) _target.monsterAnimator->SetBool(IS_DIE, true);
}
void Monster::Die::OnUpdate() {
  timer += engine::Time::Delta();
  if (timer >= DEATH_DELAY) {
    // Set before DeathAction recycles the object; a plain zero would bring a second drop after
    // another DEATH_DELAY if updates went on. OnEnter resets it for the next life.
    timer = -1e9f;  // once
    _target.DeathAction();
  }
}

}  // namespace tollmere
