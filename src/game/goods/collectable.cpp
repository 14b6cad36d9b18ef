/*
 * Moves a pooled good between loose, held and recycled by switching its body, collider and flags,
 * and passes each change on to the look components of the same object. The recycle timer and the
 * shrink share one lifetime that OnRecycle ends, so neither reaches into the clone's next life.
 * The way back to the pool leads through CollectableManager::Destroy, which calls OnRecycle first.
 */
#include "game/goods/collectable.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/reactive/observe.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable_manager.h"

namespace tollmere {

namespace {
constexpr float UP_FORCE_FACTOR = 1.5f;
}

void Collectable::Awake() {
  // Methods that need the cached components call Awake themselves, so it can run ahead of the
  // engine's own call; the flag turns the later call into a no-op.
  if (awoken_) return;
  awoken_ = true;
  rigidbody_ = GetObject().Get<engine::Rigidbody>();
  collider_ = GetObject().Get<engine::Collider>();
  looks_ = GetObject().GetAll<ICollectableLook>();
}

template <class F>
void Collectable::TellLooks(F tell) {
  Awake();
  for (auto* look : looks_) tell(*look);
}

void Collectable::OnDestroy() { compositeDisposable_.EndWork(); }

std::string Collectable::Icon() const {
  auto* database = DatabaseCenter::Get<CollectableDatabase>();
  if (!database || !database->Has(collectableId)) return {};
  return database->GetCollectableData(collectableId)->icon;
}

void Collectable::EnablePhysics(bool enabled) {
  Awake();
  if (auto* body = rigidbody_.Get()) body->SetEnabled(enabled);
  if (auto* shape = collider_.Get()) shape->SetEnabled(enabled);
}

void Collectable::OnCollected() {
  SetPhysical(false);
  EnablePhysics(false);
  // The flags change before looks and subscribers are told, so a handler that asks IsCollected()
  // already gets true.
  isCollected_ = true;
  isCollectableByTrigger_ = false;
  TellLooks([](ICollectableLook& look) { look.OnGoodCollected(); });
  onCollected_->OnNext();
}

void Collectable::SetPhysical(bool physical) {
  Awake();
  // OnCollected leaves body and collider disabled, so both must come back on here; passing false
  // does not touch the enabled state.
  if (physical) EnablePhysics(true);
  if (auto* body = rigidbody_.Get()) body->SetKinematic(!physical);
  if (auto* shape = collider_.Get()) shape->SetTrigger(!physical);
}

void Collectable::SetCollision(bool collision) {
  Awake();
  if (auto* shape = collider_.Get()) shape->SetEnabled(collision);
}

void Collectable::SetRandomForce(float minForce, float maxForce) {
  auto& random = engine::Engine::Current().random;
  // One draw serves all three axes: f = 2 gives 3 upward and 2 or -2 on each horizontal axis, so
  // the throw runs along a diagonal.
  float f = random.Range(minForce, maxForce);
  bool right = random.Range(0, 2) == 1;
  bool forward = random.Range(0, 2) == 1;
  glm::vec3 impulse{right ? f : -f, f * UP_FORCE_FACTOR, forward ? f : -f};
  if (auto* body = Body()) body->AddImpulse(impulse);
}

void Collectable::StartRecycleSelfTimer() {
  engine::Observe::Timer(RECYCLE_SELF_DELAY).Subscribe(compositeDisposable_, [this] {
    // Collecting the good does not cancel the timer, so the flag is read when it fires.
    if (!isCollected_) RecycleSelf();
  });
}

void Collectable::RecycleSelf() {
  engine::Object& o = GetObject();
  // Repeated refusals can each start a timer; the shrinking flag keeps a second one from starting
  // another tween.
  if (o.Destroying() || shrinking_) return;
  if (auto* body = Body()) {
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
  shrinking_ = true;
  engine::Tween::Scale(o, 0, SHRINK_TIME).OnComplete(compositeDisposable_, [this] {
    shrinking_ = false;
    CollectableManager::Destroy(*this);
  });
}

void Collectable::OnSpawn() {
  shrinking_ = false;
  // A clone that shrank away went into the pool at scale 0 and would come out invisible without
  // this.
  GetObject().SetLocalScale(1);
  TellLooks([](ICollectableLook& look) { look.OnGoodSpawned(); });
  onSpawn_.OnNext();
}

void Collectable::OnRecycle() {
  isCollected_ = false;
  isCollectableByTrigger_ = true;
  shrinking_ = false;
  // Recycling can cut into a shrink, for example through OnConsumed; the tween must not go on
  // scaling an object that is back in the pool.
  engine::Tween::Kill(GetObject());
  compositeDisposable_.EndWork();
  onCollected_ = std::make_unique<engine::Subject<>>();  // the old one completes: its handlers are gone
  TellLooks([](ICollectableLook& look) { look.OnGoodRecycled(); });
  onRecycle_.OnNext();
}

void Collectable::OnConsumed() {
  // The position is read while the good is still in the world, before Destroy hands it to the
  // pool.
  EventBroadcaster::Broadcast(Events::PlaySFX(consumedSFXIds, GetObject().Position()));
  CollectableManager::Destroy(*this);
}

void CollectableEssence::Start() {
  auto* good = GetObject().Get<Collectable>();
  if (good && good->IsCollected()) ApplyCollectedPose();
}

void CollectableEssence::ApplyCollectedPose() {
  if (auto* model = rendererTransform.Get()) {
    model->SetLocalPosition(glm::vec3(0));
    model->SetLocalEuler(COLLECTED_EULER);
  }
}

void CollectableEssence::OnCollisionEnter(const engine::Collision& collision) {
  static const int GROUND = engine::Layers::Get("Ground");
  if (collision.collider && collision.collider->GetObject().Layer() == GROUND)
    if (auto* good = GetObject().Get<Collectable>()) good->SetCollectableByTrigger(true);
}

void CollectablePig::Awake() {
  // The authored pose must be read once, before Initialize centres the model; a later read would
  // record the centred pose as the slot pose. If the model is missing, the flag stays false and
  // the next call tries again.
  if (captured_) return;
  if (auto* model = rendererTransform.Get()) {
    positionCollected_ = model->LocalPosition();
    rotationCollected_ = model->LocalRotation();
    captured_ = true;
  }
}

void CollectablePig::Initialize() {
  Awake();
  SetDead(true);
  auto* good = GetObject().Get<Collectable>();
  // Initialize runs from Start as well as at each spawn; a good that is already held keeps its
  // slot pose instead of being centred.
  if (good && good->IsCollected()) {
    SetTransformCollected();
    return;
  }
  if (auto* model = rendererTransform.Get()) {
    model->SetLocalPosition(glm::vec3(0));
    model->SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

void CollectablePig::SetTransformCollected() {
  if (auto* model = rendererTransform.Get()) {
    model->SetLocalPosition(positionCollected_);
    model->SetLocalRotation(rotationCollected_);
  }
}

void CollectablePig::SetDead(bool dead) {
  if (auto* a = animator.Get()) a->SetBool(IS_DEAD, dead);
}

}  // namespace tollmere
