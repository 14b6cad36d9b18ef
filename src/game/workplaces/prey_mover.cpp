/*
 * Drives a pig through three states, idle, moving and hit, on a state machine that Start builds
 * and wires. Idle runs down a timer and asks to move, moving walks to a point from
 * ChooseDestination and reports arrival, and a blow on the prey forces the hit state from either.
 * The hit state's way out is a timed routine on the mover, which returns the pig to idle. A pig
 * switched on again restarts the same machine instead of building a new one.
 */
#include "game/workplaces/prey_mover.h"

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/workplaces/prey.h"

namespace tollmere {

namespace {
uint32_t WalkLayers() { return engine::Layers::Mask({"Default", "Ground", "Wall", "PassableWall"}); }
// A pen's gate is a trigger on the passable-wall layer: the player walks through it, a pig never chooses to.
std::optional<engine::RaycastHit> Blocked(glm::vec3 from, glm::vec3 direction, float length) {
  // Two rays, because the first ignores triggers and would miss a gate. The nearer hit wins: a
  // wall at 2.5 and a gate at 1.2 give the gate. No hit on either means a clear path.
  auto& physics = engine::PhysicsWorld::Current();
  auto wall = physics.Raycast(from, direction, length, {.layers = WalkLayers(), .triggers = false});
  auto gate = physics.Raycast(from, direction, length, {.layers = engine::Layers::Mask({"PassableWall"})});
  if (!wall || (gate && gate->distance < wall->distance)) return gate;
  return wall;
}
constexpr float RAY_LIFT = 0.1f, GROUND_RAY = 1, SHORTEN = 0.9f;
}  // namespace

void PreyMover::Start() {
  auto& machine = GetObject().Add<PreyMoverFSM>();
  machine.AddTransition(idle_, moving_, START_MOVING);
  machine.AddTransition(moving_, idle_, ARRIVE);
  machine.AddTransition(idle_, hit_, HIT);
  machine.AddTransition(moving_, hit_, HIT);
  machine.AddTransition(hit_, idle_, IDLE);
  machine.SetInitialState(idle_);
  fsm_ = machine;
  machine.StartRunning(moving_);
  if (prey)
    prey->OnHit.Subscribe(*this, [this](const engine::Ref<engine::Object>& attacker) {
      // Set before the event, because Hit::OnEnter reads the attacker to find the direction of the
      // push.
      hit_.SetAttacker(attacker);
      if (fsm_) fsm_->Event(HIT);
    });
  started_ = true;
}

void PreyMover::OnEnable() {
  // The first enabling can come before Start has built the machine.
  if (!started_ || !fsm_) return;
  // Back from the pool: its machine stopped when it was switched off.
  fsm_->StartRunning();
  // START_MOVING is wired only from idle, the initial state, so the restart has to come before it.
  fsm_->Event(START_MOVING);
}

State<PreyMover>* PreyMover::CurrentState() const { return fsm_ ? fsm_->CurrentState() : nullptr; }

glm::vec3 PreyMover::ChooseDestination(int attempts) const {
  auto& random = engine::Engine::Current().random;
  auto& physics = engine::PhysicsWorld::Current();
  engine::QueryFilter filter{.layers = WalkLayers(), .triggers = false};
  glm::vec3 here = GetObject().Position();
  glm::vec3 start = here + glm::vec3(0, RAY_LIFT, 0);
  for (int ground = 0; ground < GROUND_TRIES; ground++) {
    glm::vec3 offset{0};
    // Blocked draws are repeated while tries remain: 5 attempts allow six draws. If the last is
    // blocked too, it is cut short of the obstacle, so a hit at distance 2 gives a walk of 1.8.
    for (int left = attempts;; left--) {
      offset = glm::vec3(random.Range(-WANDER, WANDER), 0, random.Range(-WANDER, WANDER));
      float length = glm::length(offset);
      // Too short to be divided by its length; the pig's own spot becomes the candidate.
      if (length < 1e-4f) break;
      auto hit = Blocked(start, offset / length, length);
      if (!hit) break;
      if (left > 0) continue;
      offset = offset / length * (SHORTEN * hit->distance);
      break;
    }
    glm::vec3 candidate = start + offset;
    // The ray starts 0.1 above the pig's height and is 1 long, so ground up to 0.9 lower is
    // accepted. The pig's own height is returned, as walking compares only the horizontal
    // distance.
    if (physics.Raycast(candidate, {0, -1, 0}, GROUND_RAY, filter)) return {candidate.x, here.y, candidate.z};
  }
  return here;
}

void PreyMover::Idle::OnEnter() {
  timer_ = engine::Engine::Current().random.Range(IDLE_MIN, IDLE_MAX);
  if (auto* body = _target.rigidbody.Get()) {
    // Vertical speed is kept so that a falling pig goes on falling; the sideways part, including
    // the push of a blow, ends here.
    body->SetVelocity(glm::vec3(0, body->Velocity().y, 0));
    body->SetAngularVelocity(glm::vec3(0));
  }
}

void PreyMover::Idle::OnUpdate() {
  timer_ -= engine::Time::Delta();
  if (timer_ < 0) FSMEvent(START_MOVING);
}

void PreyMover::Moving::OnEnter() {
  destination_ = _target.ChooseDestination(DESTINATION_TRIES);
  speed_ = _target.speed * engine::Engine::Current().random.Range(SPEED_MIN, SPEED_MAX);
}

void PreyMover::Moving::OnUpdate() {
  engine::Object& pig = _target.GetObject();
  glm::vec3 to = destination_ - pig.Position();
  to.y = 0;
  // Compared as a square: 0.25 means within half a unit. Returning here also keeps a zero vector
  // out of the normalize below.
  if (glm::dot(to, to) < ARRIVE_DISTANCE_SQ) {
    FSMEvent(ARRIVE);
    return;
  }
  glm::vec3 direction = glm::normalize(to);
  glm::vec3 forward = pig.Forward();
  forward.y = 0;
  // Each update closes about half the angle: 90 degrees off becomes 45, then 22.5. The body moves
  // straight at its goal meanwhile. Opposite directions cancel out, hence the fallback to the
  // goal's direction.
  glm::vec3 heading = forward + direction;  // halfway between where it faces and where it goes
  if (glm::dot(heading, heading) < 1e-6f) heading = direction;
  float yaw = glm::degrees(std::atan2(heading.x, heading.z));
  glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  if (auto* body = _target.rigidbody.Get()) {
    body->SetAngularVelocity(glm::vec3(0));
    body->MoveRotation(turn);
    body->SetVelocity(glm::vec3(direction.x * speed_, body->Velocity().y, direction.z * speed_));
  } else {
    pig.SetRotation(turn);
    pig.SetPosition(pig.Position() + direction * speed_ * engine::Time::Delta());
  }
}

void PreyMover::Hit::OnEnter() {
  engine::Object* attacker = attacker_.Get();
  if (auto* body = _target.rigidbody.Get(); body && attacker) {
    glm::vec3 push = attacker->Forward();
    push.y = 0;
    // Flattened and normalized, so the attacker's tilt does not weaken the push; an attacker
    // facing straight up or down gives none.
    if (glm::dot(push, push) > 1e-6f) body->AddImpulse(glm::normalize(push) * HIT_IMPULSE);
  }
  if (engine::Object* model = _target.rendererTransform.Get())
    punchTween_ = engine::Tween::PunchPosition(*model, {0, HIT_JUMP, 0}, HIT_JUMP_TIME, {.vibrato = 1, .elasticity = 0});
  // A timer left from an earlier blow would otherwise end this one too soon.
  _target.hitDone_.Stop();
  _target.hitDone_ = _target.StartRoutine(_target.EndHit());
}

void PreyMover::Hit::OnExit() {
  // Finishes a jump still in progress, so the model is not left off its place.
  if (punchTween_.IsActive()) punchTween_.Complete();
}

engine::Routine PreyMover::EndHit() {
  co_await engine::Seconds(HIT_TIME);
  if (fsm_) fsm_->Event(IDLE);
}

}  // namespace tollmere
