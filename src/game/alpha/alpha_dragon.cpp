/*
 * Takes goods one by one, pays them into the requirement handler at once and shows the eating when
 * the flight ends. Consume settles whether the requirement is now met and carries that result
 * through the flight to Land, which raises OnRequirementsSatisfied. The state machine built in
 * Awake answers StartEvolving and OnEvolvingDone by suspending and restoring the feeding beacon,
 * and StartLookingAt by turning the model to its target.
 */
#include "game/alpha/alpha_dragon.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/requirements/requirement_handler.h"

namespace tollmere {

AlphaDragon::AlphaDragon() = default;

void AlphaDragon::Awake() {
  auto& fsm = GetObject().Add<AlphaDragonFSM>();
  fsm.AddTransition(idle_, evolving_, EVOLVE);
  fsm.AddTransition(evolving_, idle_, AlphaDragonFSM::FINISHED);
  // A global transition can be taken from any state, and none is added that leads out of lookAt_,
  // so a dragon that starts looking stays in that state.
  fsm.AddGlobalTransition(lookAt_, LOOK_AT);
  fsm.StartRunning(idle_);
  _fsm = fsm;
}

void AlphaDragon::Consume(Collectable& collectable) {
  EventBroadcaster::Broadcast(Events::AlphaDragonFed{});
  RequirementHandler* handler = requirementHandler.Get();
  if (handler) handler->Consume(collectable.Id(), 1);
  bool satisfied = handler && handler->CheckRequirementsSatisfied();
  // The zone lets the player go at once; the good still has its flight to make.
  if (satisfied)
    if (Beacon* b = beacon.Get()) b->ForceExit();
  engine::Object* target = mouth ? mouth.Get() : &GetObject();
  FlyIn(collectable, target->Position() + MOUTH_RAISE, FLIGHT_TIME, FLIGHT_HEIGHT, [this, satisfied] { Land(satisfied); });
}

void AlphaDragon::Land(bool satisfied) {
  Trigger(EAT);
  // Looked up again, because a change of model during the flight may have replaced the mouth.
  engine::Object* at = mouth ? mouth.Get() : &GetObject();
  EventBroadcaster::Broadcast(Events::PlayFX(eatFXId, at->Position()));
  if (satisfied) OnRequirementsSatisfied.OnNext();
}

const std::vector<ItemWithAmount>* AlphaDragon::GetRequirements() const {
  RequirementHandler* handler = requirementHandler.Get();
  return handler ? handler->GetRequirements() : nullptr;
}

void AlphaDragon::Trigger(const char* name) {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger(name);
}

void AlphaDragon::StartEvolving() {
  if (auto* fsm = _fsm.Get()) fsm->Event(EVOLVE);
}

void AlphaDragon::OnEvolvingDone() {
  if (auto* fsm = _fsm.Get()) fsm->Event(AlphaDragonFSM::FINISHED);
}

bool AlphaDragon::IsEvolving() const {
  auto* fsm = _fsm.Get();
  return fsm && fsm->CurrentState() == &evolving_;
}

void AlphaDragon::StageClearDance() { Trigger(CLEAR); }

void AlphaDragon::StartLookingAt(engine::Object& target) {
  Trigger(IDLE);
  _lookAtTarget = target;
  if (auto* fsm = _fsm.Get()) fsm->Event(LOOK_AT);
}

namespace {
void ShowMarker(Beacon& beacon, bool shown) { beacon.SetRendererEnabled(shown); }
}  // namespace

void AlphaDragon::Evolving::OnEnter() {
  Beacon* b = _target.beacon.Get();
  if (!b) return;
  // OnExit undoes the branch taken here by reading the same flag, so the flag must not change
  // during an evolution. One branch switches the beacon off; the other puts the player out and
  // hides the marker.
  if (_target.keepFeedingAfterEvolution) {
    b->Deactivate();
  } else {
    b->ForceExit();
    ShowMarker(*b, false);
  }
}

void AlphaDragon::Evolving::OnExit() {
  Beacon* b = _target.beacon.Get();
  if (!b) return;
  if (_target.keepFeedingAfterEvolution)
    b->Activate();
  else
    ShowMarker(*b, true);
}

void AlphaDragon::LookAt::OnUpdate() {
  engine::Object* model = _target.rendererTransform.Get();
  engine::Object* aim = _target._lookAtTarget.Get();
  if (!model || !aim) return;
  glm::vec3 to = aim->Position() - model->Position();
  to.y = 0;
  if (glm::dot(to, to) < 1e-8f) return;  // standing on it: no direction to turn to
  // A target 3 to the right and 3 ahead gives atan2(3, 3), a yaw of 45 degrees. The height was
  // dropped above, so the model turns without tilting.
  float yaw = glm::degrees(std::atan2(to.x, to.z));  // clockwise from forward, seen from above
  model->SetRotation(engine::FromEuler({0, yaw, 0}));
}

}  // namespace tollmere
