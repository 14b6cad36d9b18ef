/*
 * Steers the arrow through four states: hidden, pointing, locked on, and a shrink between two
 * targets. SetTarget and Deactivate raise events on the machine that Awake builds, and the states'
 * hooks then turn, scale, hide or reparent the objects. While the arrow is shown, the update hooks
 * compare its distance to the marker with LOCK_ON_DISTANCE and switch between pointing and locked
 * on.
 */
#include "game/tutorials/tutorial_navigator_arrow.h"

#include "engine/core/object.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

namespace {
constexpr float TURN_EPSILON = 1e-6f;
}

void TutorialNavigatorArrow::Awake() {
  auto& machine = GetObject().Add<TutorialFSM>();
  fsm_ = machine;
  machine.AddGlobalTransition(deactivated_, DEACTIVATE);
  // RESET_TARGET depends on the state: a hidden arrow has nothing to shrink and points at once,
  // while a visible one goes through resetTarget_ first. During the shrink itself the event has no
  // transition, so a newer subject is only stored and is picked up when pointing begins.
  machine.AddTransition(deactivated_, pointing_, RESET_TARGET);
  machine.AddGlobalTransition(pointing_, POINT);
  machine.AddGlobalTransition(lockedOn_, LOCK_ON);
  machine.AddTransition(pointing_, resetTarget_, RESET_TARGET);
  machine.AddTransition(lockedOn_, resetTarget_, RESET_TARGET);
}

// The scene sets the marker and holders after the arrow is made, so the machine starts on the first frame; a
// target handed over before then is pointed at once it runs.
void TutorialNavigatorArrow::Start() {
  if (auto* marker = target.Get()) marker->SetParent(nullptr, true);
  if (auto* machine = fsm_.Get()) machine->StartRunning(deactivated_);
  if (targetedSubject_) SetTarget(targetedSubject_.Get());
}

void TutorialNavigatorArrow::SetTarget(engine::Object* subject) {
  if (!subject) {
    Deactivate();
    return;
  }
  // Stored before the event goes out, because entering Pointing reads the subject's position from
  // here.
  targetedSubject_ = subject;
  if (auto* machine = fsm_.Get()) machine->Event(RESET_TARGET);
}

void TutorialNavigatorArrow::Deactivate() {
  if (auto* machine = fsm_.Get()) machine->Event(DEACTIVATE);
}

// Switches the visual alone, while the states hide the arrow through its holder. Making the visual
// visible again therefore does not show a deactivated arrow.
void TutorialNavigatorArrow::SetInvisible(bool invisible) {
  if (auto* visual = arrowTransform.Get()) visual->SetActive(!invisible);
}

// All four queries answer false until Awake has added the machine.
bool TutorialNavigatorArrow::IsDeactivated() const { return fsm_ && fsm_->CurrentState() == &deactivated_; }
bool TutorialNavigatorArrow::IsPointing() const { return fsm_ && fsm_->CurrentState() == &pointing_; }
bool TutorialNavigatorArrow::IsLockedOn() const { return fsm_ && fsm_->CurrentState() == &lockedOn_; }
bool TutorialNavigatorArrow::IsResetting() const { return fsm_ && fsm_->CurrentState() == &resetTarget_; }

engine::Object* TutorialNavigatorArrow::Grower() const {
  auto* visual = arrowTransform.Get();
  if (!visual || visual->Children().empty()) return nullptr;
  return visual->Children().front();
}

// Zero without a marker would count as near enough to lock on, so both update hooks test the
// marker first.
float TutorialNavigatorArrow::DistanceToMarker() const {
  auto* marker = target.Get();
  if (!marker) return 0;
  return glm::distance(GetObject().Position(), marker->Position());
}

// About the vertical only: the point is taken at the arrow's own height.
void TutorialNavigatorArrow::TurnToward(glm::vec3 point) {
  glm::vec3 at = GetObject().Position();
  glm::vec3 flat{point.x, at.y, point.z};
  glm::vec3 way = flat - at;
  // The limit is on the squared length: closer than 0.001 units on the plane there is no usable
  // direction, and the arrow keeps its heading.
  if (glm::dot(way, way) < TURN_EPSILON) return;
  GetObject().LookAt(flat);
}

void TutorialNavigatorArrow::FlyTo(engine::Object& holder) {
  auto* visual = arrowTransform.Get();
  if (!visual) return;
  visual->SetParent(&holder, true);
  // A flight to the other holder may still be under way when the player steps back over the
  // border; it is ended so that two tweens do not pull at one visual.
  engine::Tween::Kill(*visual);
  engine::Tween::LocalMove(*visual, glm::vec3(0), FLY_TIME).Ease(engine::Ease::OutQuad);
  engine::Tween::LocalRotate(*visual, glm::vec3(0), FLY_TIME, engine::RotateMode::Fast).Ease(engine::Ease::OutQuad);
}

void TutorialNavigatorArrow::LockOn() {
  if (auto* holder = targetHolder.Get()) FlyTo(*holder);
}

void TutorialNavigatorArrow::LockOff() {
  if (auto* holder = arrowHolder.Get()) FlyTo(*holder);
}

void TutorialNavigatorArrow::Deactivated::OnEnter() {
  auto* holder = _target.arrowHolder.Get();
  if (!holder) return;
  // The visual goes back under the arrow holder before that is hidden; left under the target
  // holder it would stay in sight.
  if (auto* visual = _target.arrowTransform.Get()) visual->SetParent(holder, true);
  holder->SetActive(false);
}

void TutorialNavigatorArrow::Deactivated::OnExit() {
  auto* marker = _target.target.Get();
  if (!marker) return;
  _target.TurnToward(marker->Position());
  if (auto* holder = _target.arrowHolder.Get()) holder->SetActive(true);
  if (auto* grower = _target.Grower()) {
    grower->SetLocalScale(0);
    engine::Tween::Scale(*grower, 1, GROW_TIME).Ease(engine::Ease::OutBack);
  }
  if (_target.appearSFXId >= 0)
    EventBroadcaster::Broadcast(Events::PlaySFX(_target.appearSFXId, _target.GetObject().Position()));
}

void TutorialNavigatorArrow::Pointing::OnEnter() {
  // A snapshot: the marker stays where the subject stood when pointing began.
  if (auto* marker = _target.target.Get())
    if (auto* subject = _target.targetedSubject_.Get()) marker->SetPosition(subject->Position());
  // A reset has left the child at scale 0, so pointing has to grow it back.
  if (auto* grower = _target.Grower()) engine::Tween::Scale(*grower, 1, GROW_TIME).Ease(engine::Ease::OutBack);
}

void TutorialNavigatorArrow::Pointing::OnUpdate() {
  auto* marker = _target.target.Get();
  if (!marker) return;
  _target.TurnToward(marker->Position());
  // At exactly 5 units the arrow locks on here and stays locked in LockedOn, which lets go only
  // beyond 5, so no single distance satisfies both checks.
  if (_target.DistanceToMarker() <= LOCK_ON_DISTANCE) FSMEvent(LOCK_ON);
}

void TutorialNavigatorArrow::LockedOn::OnEnter() { _target.LockOn(); }

void TutorialNavigatorArrow::LockedOn::OnUpdate() {
  if (_target.target && _target.DistanceToMarker() > LOCK_ON_DISTANCE) FSMEvent(POINT);
}

// Runs on every way out of the state, hiding and resetting included, so the flight back to the
// arrow holder has begun before the next state is entered.
void TutorialNavigatorArrow::LockedOn::OnExit() {
  auto* marker = _target.target.Get();
  _target.TurnToward(marker ? marker->Position() : glm::vec3(0));
  _target.LockOff();
}

void TutorialNavigatorArrow::ResetTarget::OnEnter() {
  auto* grower = _target.Grower();
  if (!grower) {
    // With nothing to shrink there is no tween whose end could raise POINT, so it is raised here.
    FSMEvent(POINT);
    return;
  }
  // The marker keeps the old place during the shrink and is moved by Pointing once the child has
  // reached 0.
  shrink_ = engine::Tween::Scale(*grower, 0, GROW_TIME)
                .Ease(engine::Ease::InBack)
                .OnComplete(_target, [this] { FSMEvent(POINT); });
}

// A deactivation or a lock-on during the shrink cancels the pointing it would have led to.
void TutorialNavigatorArrow::ResetTarget::OnExit() { shrink_.Kill(); }

}  // namespace tollmere
