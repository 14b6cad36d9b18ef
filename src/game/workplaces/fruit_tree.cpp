/*
 * Runs a tree through a loop of three states: grown, withering, withered and back to grown.
 * TakeDamage lowers hp_, and the hit that uses it up throws the fruit and calls Wither. The shrink
 * started by Withering finishes that state when its tween ends, and the tree then waits in
 * withered for Grow. Entering Grown is what refills hp_ and brings the hanging fruit and the
 * collider back. Grow and Wither do nothing until Initialize has set fsm_.
 */
#include "game/workplaces/fruit_tree.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace tollmere {

void FruitTree::Grown::OnEnter() {
  FruitTree& tree = _target;
  if (tree.fruitObject) tree.fruitObject->SetActive(true);
  if (tree.collider) tree.collider->SetEnabled(true);
  tree.hp_ = HP_FULL;
  tree.UpdateLook();
  tree.ScaleModel(1, GROW_TIME, true);
}

void FruitTree::Withering::OnEnter() {
  FruitTree& tree = _target;
  if (tree.collider) tree.collider->SetEnabled(false);
  tree.ScaleModel(0, WITHER_TIME, false);
}

void FruitTree::ScaleModel(float to, float time, bool grow) {
  engine::Object& model = rendererTransform ? *rendererTransform : GetObject();
  // The felling hit starts a shake on this same model just before the tree withers, so old tweens
  // are dropped before the scale begins.
  engine::Tween::Kill(model);
  // Growth starts from nothing whatever scale the model was left at; withering shrinks from the
  // current scale.
  if (grow) model.SetLocalScale(0);
  auto tween = engine::Tween::Scale(model, to, time).Ease(grow ? engine::Ease::OutBack : engine::Ease::InBack);
  // Only the shrink ends a state, by way of Finish. A growing tree already counts as grown while
  // its model is still small.
  if (!grow) tween.OnComplete(*this, [this] { withering_.Finish(); });
}

void FruitTree::Initialize() {
  // The machine is built once; a repeated call keeps it and starts it from grown again.
  if (!fsm_) {
    auto& machine = GetObject().Add<FruitTreeFSM>();
    machine.AddTransition(grown_, withering_, WITHER);
    machine.AddTransition(withering_, withered_, FruitTreeFSM::FINISHED);
    machine.AddTransition(withered_, grown_, GROW);
    fsm_ = machine;
  }
  fsm_->StartRunning(grown_);
}

void FruitTree::Start() {
  if (initializeSelf) Initialize();
}

void FruitTree::Grow() {
  if (fsm_) fsm_->Event(GROW);
}
void FruitTree::Wither() {
  if (fsm_) fsm_->Event(WITHER);
}
bool FruitTree::IsGrown() const { return fsm_ && fsm_->CurrentState() == &grown_; }
bool FruitTree::IsWithered() const { return fsm_ && fsm_->CurrentState() == &withered_; }

void FruitTree::UpdateLook() {
  bool full = hp_ == HP_FULL;
  if (fullRenderer) fullRenderer->SetActive(full);
  if (hurtRenderer) hurtRenderer->SetActive(!full);
}

void FruitTree::Shake(float harvestPower) {
  engine::Object& model = rendererTransform ? *rendererTransform : GetObject();
  // The power is cut to a whole number for the shake only: 2.7 shakes as 2, with strength 30 and
  // vibrato 20, while hp_ loses the full 2.7.
  float p = float(int(harvestPower));
  engine::Tween::ShakeRotation(model, SHAKE_TIME, glm::vec3(SHAKE_STRENGTH * p),
                               {.vibrato = int(SHAKE_VIBRATO * p), .randomness = SHAKE_RANDOMNESS, .fadeOut = true});
}

void FruitTree::TakeDamage(IHarvester& harvester, float harvestPower) {
  // hp_ stays at or below zero until Grown is entered again, so one growth yields one fruit. With
  // power 1 it goes 3, 2, 1, 0 and the third hit drops it.
  if (hp_ <= 0) return;
  Shake(harvestPower);
  hp_ -= harvestPower;
  UpdateLook();
  EventBroadcaster::Broadcast(
      Events::PlayFX(hitVFXId, harvester.IsPlayer(), GetObject().Position() + glm::vec3(0, HIT_FX_HEIGHT, 0)));
  if (hp_ > 0) return;
  DropFruit(harvester);
  if (fruitObject) fruitObject->SetActive(false);
  Wither();
}

void FruitTree::DropFruit(IHarvester& harvester) {
  glm::vec3 base = GetObject().Position();
  Collectable* fruit = CollectableManager::Instantiate(fruitId);
  if (!fruit) return;
  auto& random = engine::Engine::Current().random;
  engine::Object& o = fruit->GetObject();
  o.SetPosition(base + glm::vec3(0, DROP_HEIGHT, 0));
  fruit->SetPhysical(true);
  fruit->SetCollectableByTrigger(true);
  // A random direction on the ground: angle 0 with distance 3 lands three units along x, at the
  // height of the tree's base.
  float angle = random.Range(0.f, glm::two_pi<float>());
  float distance = random.Range(DROP_MIN_DISTANCE, DROP_MAX_DISTANCE);
  glm::vec3 landing = base + glm::vec3(std::cos(angle), 0, std::sin(angle)) * distance;
  float flight = random.Range(DROP_MIN_FLIGHT, DROP_MAX_FLIGHT);
  if (auto* body = fruit->Body()) {
    // The arc starts at the fruit's current position, so SetPosition has to come before this.
    body->SetVelocity(ProjectileMotion::GetStartVelocity(o.Position(), landing, flight));
    body->SetAngularVelocity(glm::radians(glm::vec3(random.Range(0.f, DROP_MAX_SPIN), random.Range(0.f, DROP_MAX_SPIN),
                                                    random.Range(0.f, DROP_MAX_SPIN))));
  }
  harvester.Harvest({fruit});
}

}  // namespace tollmere
