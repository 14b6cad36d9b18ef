/*
 * Runs a creature as a state machine on a pooled object: Update picks the heading and the next
 * state, and FixedUpdate turns that heading into the rigidbody's velocity. Enter does the one-time
 * work of a change of state, while Initialize, Kill and Disappear write the state directly, as
 * Enter refuses to leave Die. Initialize must come before StartRunning in each life. Hits arrive
 * through TakeDamage, and a death goes out through OnDead, on which the gauge hides itself.
 */
#include "game/invasions/creature.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"

namespace tollmere {
namespace {
uint32_t BlockerLayers() { return engine::Layers::Mask({"Wall", "CreatureBlocker"}); }
}  // namespace

// Also readies a creature that comes back from the pool, where Die left alive_ false and the
// collider off. The hit points are set before OnInitialize, so subscribers read those of the new
// life.
void Creature::Initialize(int maxHP, float speed) {
  alive_ = true;
  maxHP_ = static_cast<float>(maxHP);
  speed_ = speed;
  HPLeftProperty = maxHP_;
  state_ = State::Waiting;
  attacker_ = {};
  frameHits_.clear();
  if (auto* c = collider.Get()) c->SetEnabled(true);
  if (auto* sign = threatSign.Get()) sign->SetActive(false);
  OnInitialize.OnNext();
}

void Creature::StartRunning(engine::Object& born, engine::Object& startTrack) {
  GetObject().SetPosition(born.Position());
  startTrack_ = startTrack;
  Enter(State::Born);
}

void Creature::Trigger(const char* name) {
  if (auto* a = animator.Get()) a->SetTrigger(name);
}

void Creature::Enter(State next) {
  // Death is final: a hit's timer or a late tracking order finds the creature dead and changes nothing.
  if (state_ == State::Die) return;
  State was = state_;
  state_ = next;
  stateTime_ = 0;
  if (was == State::Threat)
    if (auto* sign = threatSign.Get()) sign->SetActive(false);
  switch (next) {
    case State::Born:
    case State::Track:
      Trigger(RUN);
      if (next == State::Track) turnTime_ = 0;
      // Picks the side to try first if a wall comes up. With forward (0, 0, 1) and the target
      // towards (1, 0, 0) the cross product's y is 1 and rightTurn_ becomes false; a target
      // straight ahead gives 0 and true.
      if (next == State::Track && target_) {
        glm::vec3 to = target_->TargetTransform().Position() - GetObject().Position();
        glm::vec3 forward = look ? look->Forward() : GetObject().Forward();
        rightTurn_ = !(glm::cross(forward, to).y > 0);
      }
      break;
    case State::Threat:
      Trigger(THREAT);
      if (auto* sign = threatSign.Get()) sign->SetActive(true);
      break;
    case State::Hit:
      // Another harvester's hit brings neither the trigger nor the push, but the state still lasts
      // HIT_TIME. The push follows the attacker's forward, not the line between the two, and is
      // dropped when a blocker stands within KNOCK_BACK_CLEAR.
      if (attackerIsPlayer_) {
        Trigger(HIT);
        engine::Object* from = attacker_.Get();
        glm::vec3 f = from ? Flat(from->Forward()) : glm::vec3(0);
        if (glm::length(f) > 0 && !Blocked(glm::normalize(f), KNOCK_BACK_CLEAR))
          if (auto* body = rigidbody.Get()) body->AddImpulse(glm::normalize(f) * KNOCK_BACK);
      }
      break;
    case State::Escape:
      escapeTimer_ = ESCAPE_TIME;
      Trigger(RUN);
      break;
    case State::Die:
    case State::Waiting:
      break;
  }
}

bool Creature::Blocked(glm::vec3 direction, float distance) const {
  glm::vec3 from = GetObject().Position() + glm::vec3(0, .5f, 0);
  return engine::PhysicsWorld::Current().Raycast(from, direction, distance, {.layers = BlockerLayers(), .triggers = false}).has_value();
}

// A box the creature's width and more, just ahead of it and turned like it, touching a wall or a blocker.
bool Creature::WallAhead() const {
  const engine::Object& turned = look ? *look.Get() : GetObject();
  glm::vec3 ahead = Flat(turned.Forward());
  if (glm::length(ahead) < 1e-4f) return false;
  // With half extents 2, 3, 1.5 and the centre 2 ahead, a level box reaches from 0.5 to 3.5 in
  // front and 2 to either side.
  glm::vec3 centre = GetObject().Position() + glm::normalize(ahead) * AHEAD_BOX_DISTANCE;
  return !engine::PhysicsWorld::Current()
              .OverlapBox(centre, AHEAD_BOX_HALF_EXTENTS, turned.Rotation(), {.layers = BlockerLayers(), .triggers = false})
              .empty();
}

void Creature::Face(glm::vec3 direction) {
  direction = Flat(direction);
  if (glm::length(direction) < 1e-4f) return;
  engine::Object& turned = look ? *look.Get() : GetObject();
  glm::quat want = glm::quatLookAtLH(glm::normalize(direction), {0, 1, 0});
  // The turn covers dt * 10 of the angle left, a fifth in a 0.02 s frame; the cap at 1 keeps a
  // long frame from overshooting.
  turned.SetRotation(glm::slerp(turned.Rotation(), want, std::min(1.f, engine::Time::Delta() * TURN_LOOK)));
}

void Creature::Update() {
  float dt = engine::Time::Delta();
  stateTime_ += dt;
  glm::vec3 at = GetObject().Position();
  move_ = glm::vec3(0);
  switch (state_) {
    case State::Born: {
      engine::Object* mark = startTrack_.Get();
      if (!mark) {
        Enter(State::Track);
        break;
      }
      glm::vec3 d = Flat(mark->Position() - at);
      if (glm::length(d) < ARRIVE) {
        Enter(State::Track);
        break;
      }
      move_ = glm::normalize(d);
      break;
    }
    case State::Track: {
      if (!target_) break;  // nobody to go for: it waits where it is
      glm::vec3 d = Flat(target_->TargetTransform().Position() - at);
      if (glm::length(d) < target_->threatBound) {
        Enter(State::Threat);
        break;
      }
      // A wall ahead turns it to one side; after a long while of turning it tries the other.
      // The time spent turning grows only while blocked and wears off when the way is clear.
      glm::vec3 right = look ? look->Right() : GetObject().Right();
      if (WallAhead()) {
        turn_ = glm::mix(turn_, rightTurn_ ? right : -right, std::min(1.f, dt * 1.5f));
        // Mixing towards turnTime_ + 1 by dt adds just dt: 2 s and a 0.02 s frame give 2.02, so
        // the flip time is in seconds.
        turnTime_ = glm::mix(turnTime_, turnTime_ + 1, std::min(1.f, dt));
        if (turnTime_ > TURN_FLIP_TIME) turnTime_ = 0, rightTurn_ = !rightTurn_;
      } else {
        turn_ = glm::mix(turn_, glm::vec3(0), std::min(1.f, dt));
        turnTime_ = glm::mix(turnTime_, 0.f, std::min(1.f, dt * 1.4f));
      }
      glm::vec3 m = Flat(glm::normalize(d) + turn_);
      if (glm::length(m) > 1e-4f) move_ = glm::normalize(m);
      break;
    }
    case State::Hit:
      if (stateTime_ >= HIT_TIME) Enter(State::Escape);
      break;
    case State::Escape: {
      engine::Object* from = attacker_.Get();
      // With the attacker gone or on the same spot there is no way to flee: it stands until the
      // timer runs out, then tracks again.
      glm::vec3 away = from ? Flat(at - from->Position()) : glm::vec3(0);
      if (glm::length(away) > 1e-4f) {
        glm::vec3 ahead = look ? Flat(look->Forward()) : Flat(GetObject().Forward());
        bool wall = glm::length(ahead) > 0 && Blocked(glm::normalize(ahead), 10);
        glm::vec3 right = look ? look->Right() : GetObject().Right();
        // turn_ is shared with Track and carries over between the states. Here it leans to the
        // right at a wall within 10 and fades more slowly once the way is clear.
        turn_ = glm::mix(turn_, wall ? right : glm::vec3(0), std::min(1.f, dt * (wall ? 2 : .3f)));
        glm::vec3 m = Flat(glm::normalize(away) + turn_);
        if (glm::length(m) > 1e-4f) move_ = glm::normalize(m);
        // Being within 3 of the attacker puts the timer back to 5 s, so a chased creature flees
        // until 5 s after it last was that near.
        if (glm::length(away) < ESCAPE_NEAR) escapeTimer_ = ESCAPE_NEAR_TIME;
      }
      escapeTimer_ -= dt;
      if (escapeTimer_ <= 0) Enter(State::Track);
      break;
    }
    case State::Die:
      if (stateTime_ >= dieSeconds * .7f) Disappear();
      break;
    case State::Threat:
      if (target_) Face(target_->TargetTransform().Position() - at);
      break;
    case State::Waiting:
      break;
  }
  if (glm::length(move_) > 0) Face(move_);
}

void Creature::FixedUpdate() {
  auto* body = rigidbody.Get();
  if (!body) return;
  glm::vec3 v = body->Velocity();
  bool moving = state_ == State::Born || state_ == State::Track || state_ == State::Escape;
  glm::vec3 want = moving ? move_ * speed_ : glm::vec3(0);
  // A knock-back is left to run out; otherwise the creature walks at its own speed.
  if (state_ == State::Hit) return;
  // The y velocity is passed through unchanged, so walking does not stop a fall.
  body->SetVelocity({want.x, v.y, want.z});
}

void Creature::TakeDamage(IHarvester& harvester, float harvestPower) {
  if (!alive_ || state_ == State::Die) return;
  uint64_t frame = engine::Time::Frame();
  // A harvester counts once a frame, however often it calls; two harvesters in the same frame both
  // count.
  if (frame != frameHitsFrame_) frameHits_.clear(), frameHitsFrame_ = frame;
  if (std::find(frameHits_.begin(), frameHits_.end(), &harvester) != frameHits_.end()) return;
  frameHits_.push_back(&harvester);
  HPLeftProperty = HPLeftProperty.Value() - harvestPower;
  // Stored before Enter, which reads both for the push. A hit during Hit replaces them too, so the
  // creature flees from the last one to strike it.
  attacker_ = harvester.HarvesterObject();
  attackerIsPlayer_ = harvester.IsPlayer();
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlayFX(hitVFXId, harvester.IsPlayer(), at + glm::vec3(0, 1, 0)));
  if (HPLeftProperty.Value() <= 0) {
    Die();
    return;
  }
  // Still coming out of its spawn point it only loses hit points.
  if (state_ != State::Born && state_ != State::Hit && state_ != State::Waiting) Enter(State::Hit);
}

void Creature::Kill() {
  if (!alive_ || state_ == State::Die) return;
  bool out = GetObject().ActiveSelf();
  Die();
  // An inactive creature does not wait for Disappear: it goes to the pool here, with its state put
  // back to Waiting by hand.
  if (!out) {
    state_ = State::Waiting;
    ObjectPool::Recycle(GetObject());
  }
}

void Creature::Die() {
  // Set before OnDead, so subscribers already find IsAlive false.
  alive_ = false;
  if (auto* c = collider.Get()) c->SetEnabled(false);
  Enter(State::Die);
  Trigger(DIE);
  OnDead.OnNext();
}

void Creature::Disappear() {
  // Leaving Die here keeps a further Update from recycling the object twice.
  state_ = State::Waiting;
  EventBroadcaster::Broadcast(Events::PlayFX(DISAPPEAR_FX, GetObject().Position() + glm::vec3(0, DISAPPEAR_FX_HEIGHT, 0)));
  ObjectPool::Recycle(GetObject());
}

void CreatureHPGauge::Start() {
  if (auto* c = creature.Get()) {
    c->OnInitialize.Subscribe(*this, [this] { GetObject().SetActive(true); });
    c->OnDead.Subscribe(*this, [this] { GetObject().SetActive(false); });
  }
}

void CreatureHPGauge::LateUpdate() {
  if (engine::Camera* camera = engine::RenderWorld::Of().MainCamera()) GetObject().SetRotation(camera->GetObject().Rotation());
  Creature* c = creature.Get();
  engine::Object* b = bar.Get();
  if (!c || !b || c->MaxHP() <= 0) return;
  // The last blow can take the hit points below zero, hence the clamp: 30 of 120 gives 0.25, -10
  // gives 0.
  float share = std::clamp(c->HPLeft() / c->MaxHP(), 0.f, 1.f);
  b->SetLocalScale({share, 1, 1});
}

}  // namespace tollmere
