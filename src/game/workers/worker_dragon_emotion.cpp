/*
 * Runs a worker's mood as a machine of three states and feeds it from game events. The
 * controller's setters send an event id, a global transition leads to the matching state, and the
 * enter and exit steps pause or resume the worker and switch its animator, face and emoji. One
 * component makes the worker happy at the stage clear and from then on turns its model to the
 * player. Another turns the course of an invasion into scared, happy and normal. Scene parts that
 * are not set are skipped.
 */
#include "game/workers/worker_dragon_emotion.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/player.h"
#include "game/workers/worker_dragon.h"

namespace tollmere {

void WorkerDragonFaceController::Show(const engine::Ref<engine::Object>& face) {
  // All three are hidden first and the wanted one shown last, so an object used for two faces
  // still ends up visible.
  for (auto* f : {&normalFace, &scaredFace, &sleepingFace})
    if (engine::Object* o = f->Get()) o->SetActive(false);
  if (engine::Object* o = face.Get()) o->SetActive(true);
}

// Touches neither face nor emoji: Scared restores them as it leaves, and Happy already shows the
// normal face.
class WorkerDragonEmotionController::Normal : public State<WorkerDragonEmotionController> {
 public:
  using State::State;
  // Ends a pause; during the birth it ends the birth at once.
  void OnEnter() override {
    if (WorkerDragon* w = _target.Worker()) w->FinishDoNothing();
  }
};

class WorkerDragonEmotionController::Happy : public State<WorkerDragonEmotionController> {
 public:
  using State::State;
  void OnEnter() override {
    if (WorkerDragon* w = _target.Worker()) w->SetDoNothing();
    if (auto* a = _target.animator.Get()) a->SetBool(IS_HAPPY, true);
    if (auto* f = _target.faceController.Get()) f->SetNormal();
  }
  // Does not resume the worker. Going straight from happy to scared keeps it paused; entering
  // Normal is what ends the pause.
  void OnExit() override {
    if (auto* a = _target.animator.Get()) a->SetBool(IS_HAPPY, false);
  }
};

class WorkerDragonEmotionController::Scared : public State<WorkerDragonEmotionController> {
 public:
  using State::State;
  void OnEnter() override {
    auto& t = _target;
    if (WorkerDragon* w = t.Worker()) w->SetDoNothing();
    if (auto* a = t.animator.Get()) a->SetBool(IS_SCARED, true);
    if (auto* f = t.faceController.Get()) f->SetScared();
    if (auto* s = t.sweatParticle.Get()) s->Play();
    // Cleared first, so that with an empty list the exit step does not stop an emoji left from an
    // earlier scare.
    t._currentEmojiFx = {};
    if (!t.emojiFxs.empty()) {
      int pick = engine::Engine::Current().random.Range(0, int(t.emojiFxs.size()));
      t._currentEmojiFx = t.emojiFxs[size_t(pick)];
      if (auto* e = t._currentEmojiFx.Get()) e->Play();
    }
    // Start shrank the parent to zero, so the emoji grows to the scale recorded there; OnExit
    // shrinks it again.
    if (auto* parent = t.emojiParentTransform.Get())
      engine::Tween::Scale(*parent, t._originalEmojiScale, EMOJI_SCALE_SECONDS);
  }
  void OnExit() override {
    auto& t = _target;
    if (auto* a = t.animator.Get()) a->SetBool(IS_SCARED, false);
    if (auto* f = t.faceController.Get()) f->SetNormal();
    if (auto* s = t.sweatParticle.Get()) s->Stop();
    if (auto* e = t._currentEmojiFx.Get()) e->Stop();
    if (auto* parent = t.emojiParentTransform.Get()) engine::Tween::Scale(*parent, 0.f, EMOJI_SCALE_SECONDS);
  }
};

// Defined here, where the state classes are complete, because the header only declares them and
// the unique_ptr members need their full types to destroy them.
WorkerDragonEmotionController::WorkerDragonEmotionController() = default;
WorkerDragonEmotionController::~WorkerDragonEmotionController() = default;

WorkerDragon* WorkerDragonEmotionController::Worker() const { return GetObject().Get<WorkerDragon>(); }

// The machine gets references to states this controller owns, so they must live as long as it uses
// them. An event sent before this has run is dropped, since Send finds no machine.
void WorkerDragonEmotionController::Awake() {
  _fsm = &GetObject().Add<WorkerDragonEmotionFSM>();
  normal_ = std::make_unique<Normal>(*this);
  scared_ = std::make_unique<Scared>(*this);
  happy_ = std::make_unique<Happy>(*this);
  _fsm->AddStates({normal_.get(), scared_.get(), happy_.get()});
  _fsm->AddGlobalTransition(*normal_, NORMAL);
  _fsm->AddGlobalTransition(*scared_, SCARED);
  _fsm->AddGlobalTransition(*happy_, HAPPY);
  _fsm->SetInitialState(*normal_);
}

// Each enabling starts again from Normal, so a mood from before the object was disabled is not
// taken up again.
void WorkerDragonEmotionController::OnEnable() {
  if (_fsm) _fsm->StartRunning(*normal_);
}

void WorkerDragonEmotionController::Start() {
  if (auto* parent = emojiParentTransform.Get()) {
    // The scale must be read before it is set to zero; the other way round the emoji would grow to
    // zero and stay unseen.
    _originalEmojiScale = parent->LocalScale();
    parent->SetLocalScale(0.f);
  }
}

void WorkerDragonEmotionController::Send(int eventId) {
  if (_fsm) _fsm->Event(eventId);
}

bool WorkerDragonEmotionController::IsNormal() const { return _fsm && _fsm->CurrentState() == normal_.get(); }
bool WorkerDragonEmotionController::IsHappy() const { return _fsm && _fsm->CurrentState() == happy_.get(); }
bool WorkerDragonEmotionController::IsScared() const { return _fsm && _fsm->CurrentState() == scared_.get(); }

void WorkerDragonHappyOnClear::Inject(Player* player) {
  // A null player leaves a target given through SetPlayer in place.
  if (player) _playerTransform = player->GetObject();
}

void WorkerDragonHappyOnClear::Start() {
  EventBroadcaster::GetSubject<Events::StageClear>().Subscribe(*this, [this](const Events::StageClear&) {
    cleared_ = true;
    if (auto* emotion = GetObject().Get<WorkerDragonEmotionController>()) emotion->SetHappy();
  });
}

void WorkerDragonHappyOnClear::Update() {
  engine::Object* model = animatorTransform.Get();
  engine::Object* player = _playerTransform.Get();
  if (!cleared_ || !model || !player) return;
  glm::vec3 to = player->Position() - GetObject().Position();
  // With the player almost straight above or below, within a thousandth of a unit on the ground
  // plane, there is no direction to face, so the model keeps its last turn.
  if (to.x * to.x + to.z * to.z < 1e-6f) return;
  // With x first, the angle is counted from the z axis: a player at +z gives 0 degrees, at +x 90,
  // at -x -90. Height is left out, so the model does not tilt.
  float yaw = glm::degrees(std::atan2(to.x, to.z));
  model->SetEuler({0, yaw, 0});
}

WorkerDragonEmotionController* WorkerDragonScaredByInvasion::Emotion() const {
  return GetObject().Get<WorkerDragonEmotionController>();
}

// Only the end of the invasion arrives here as an event; the scare and the freeing are direct
// calls to StartScare and SetFreeState.
void WorkerDragonScaredByInvasion::Start() {
  EventBroadcaster::GetSubject<Events::InvasionEnd>().Subscribe(*this, [this](const Events::InvasionEnd&) { EndScare(); });
}

void WorkerDragonScaredByInvasion::StartScare() {
  if (auto* e = Emotion()) e->SetScared();
}
void WorkerDragonScaredByInvasion::SetFreeState() {
  if (auto* e = Emotion()) e->SetHappy();
}
void WorkerDragonScaredByInvasion::EndScare() {
  if (auto* e = Emotion()) e->SetNormal();
}

}  // namespace tollmere
