/*
 * Collects paid goods on a fire, grills them once the payments pause, and gives the results to the
 * player. Consume throws each good onto the fire, and a quiet spell after the last one sets a
 * ready flag that SetDragonTasks turns into a single task. That task starts the grilling routine
 * and ends on its done signal. The list of goods on the fire links the two halves: Consume adds to
 * it and Grilling empties it.
 */
#include "game/workplaces/showcase_grill.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/player/player.h"
#include "game/requirements/consume_controller.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/grill.h"

namespace tollmere {

void Grill_Ad::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  _requirements.clear();
  for (int id : ingredientCollectableIds) _requirements.push_back({id, 1});
  // Every payment restarts the wait, so a run of quick payments makes the grill ready once, after
  // the last.
  _onConsume.AsObservable().Debounce(READY_AFTER).Subscribe(*this, [this] { _isReadyToGrill = true; });
}

const std::vector<ItemWithAmount>* Grill_Ad::GetRequirements() const {
  // A full fire asks for nothing: with a capacity of 6, the sixth good switches the answer to the
  // empty list.
  return _collectableOnFire.size() < static_cast<size_t>(capacity) ? &_requirements : &_requirementsEmpty;
}

void Grill_Ad::Consume(Collectable& good) {
  auto& random = engine::Engine::Current().random;
  engine::Object& grill = GetObject();
  glm::vec3 local{random.Range(-2.f, 2.f), random.Range(1.5f, 2.f), random.Range(-2.f, 2.f)};
  // The spot is scaled and turned with the grill: at scale 2, a local height of 1.5 lies 3 above
  // its origin.
  glm::vec3 target = grill.Position() + grill.Rotation() * (local * grill.LocalScale());
  good.GetObject().SetParent(nullptr, true);
  good.SetPhysical(true);
  // Paid is paid: the player walking past the fire must not pick it up and pay it again.
  good.SetCollectableByTrigger(false);
  if (engine::Rigidbody* body = good.Body()) {
    body->SetDrag(.5f);
    body->SetAngularDrag(1);
    body->SetMass(1);
    body->SetVelocity(ProjectileMotion::GetStartVelocity(good.GetObject().Position(), target,
                                                         random.Range(THROW_MIN, THROW_MAX)));
  }
  _collectableOnFire.emplace_back(good);
  _onConsume.OnNext();
}

void Grill_Ad::SetDragonTasks(WorkerDragon& workerDragon) {
  if (!_isReadyToGrill) return;
  // Cleared as the task is given, so a second worker gets none until another payment and pause.
  _isReadyToGrill = false;
  workerDragon.EnqueueTask(
      std::make_shared<GrillDragonTask>(*this, workerDragon.GetObject().Get<IGrillBreather>()));
}

void Grill_Ad::StartBBQ() {
  if (grilling_) return;
  StartRoutine(Grilling());
}

// The two lists pair up by index, and an ingredient without a partner stays itself: ingredients 5
// and 7 with the single result 9 turn 5 into 9 and leave 7 as 7.
int Grill_Ad::ResultOf(int ingredient) const {
  for (size_t i = 0; i < ingredientCollectableIds.size() && i < resultCollectableIds.size(); i++)
    if (ingredientCollectableIds[i] == ingredient) return resultCollectableIds[i];
  return ingredient;
}

engine::Routine Grill_Ad::Grilling() {
  grilling_ = true;
  if (fireParticle) fireParticle->Play();
  engine::Object* zone = consumeController ? &consumeController->GetObject() : nullptr;
  // Off until the last good is handed over, so the zone takes no payments during the grilling.
  if (zone) zone->SetActive(false);
  co_await engine::Seconds(LIGHT_UP);
  auto& random = engine::Engine::Current().random;
  std::vector<engine::Ref<Collectable>> grilled;
  // The list is read afresh on every pass, so a good added meanwhile is grilled too. One that has
  // vanished is skipped without a wait.
  while (!_collectableOnFire.empty()) {
    engine::Ref<Collectable> raw = _collectableOnFire.front();
    _collectableOnFire.erase(_collectableOnFire.begin());
    if (!raw) continue;
    // The result takes the raw good's id, place and rotation, so the raw one is destroyed only
    // afterwards. If no result can be made, the raw good is still used up.
    if (Collectable* made = CollectableManager::Instantiate(ResultOf(raw->Id()))) {
      made->GetObject().SetPosition(raw->GetObject().Position());
      made->GetObject().SetRotation(raw->GetObject().Rotation());
      made->SetPhysical(true);
      made->SetCollectableByTrigger(false);
      grilled.emplace_back(*made);
    }
    CollectableManager::Destroy(*raw);
    co_await engine::Seconds(random.Range(TURN_MIN, TURN_MAX));
  }
  if (fireParticle) fireParticle->Stop();
  grilling_ = false;
  // Sent before the handing over, so the dragon is free while the player is still receiving goods.
  OnGrillingDone.OnNext();
  co_await engine::Seconds(HAND_OVER_AFTER);
  for (auto& good : grilled) {
    if (good && _player) _player->Collect(*good);
    co_await engine::Seconds(HAND_OVER_GAP);
  }
  if (zone) zone->SetActive(true);
}

void Grill_Ad::GrillDragonTask::StartTask() {
  if (!_grillAd) {
    // Without a grill no done signal would ever come, so the task ends at once.
    done_.OnNext();
    return;
  }
  if (_fireDragon) _fireDragon->StartFiring();
  // Subscribed before StartBBQ so that the signal cannot be missed; First limits it to one report
  // per start.
  _grillAd->OnGrillingDone.AsObservable().First().Subscribe(watch_, [this] {
    if (_fireDragon) _fireDragon->StopFiring();
    done_.OnNext();
  });
  _grillAd->StartBBQ();
}

}  // namespace tollmere
