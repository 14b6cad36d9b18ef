/*
 * Plays a scripted catch from a list of good ids. Catch copies the list and hands over to
 * CatchList, which fills the gauge for an id and throws that good from the pond to a point behind
 * the character. The last id goes to BigCatch instead, started as a routine of its own while
 * CatchList ends. Both use Throw, which also hangs the line's tip on the good. BigCatch clears the
 * pond, waits, throws from the deep, puts the good in the bag and cancels the fishing.
 */
#include "game/player/fishing_controller_ad.h"

#include "engine/animation/animator.h"
#include "engine/camera/impulse_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/keys.h"  // the dance key
#include "engine/physics/rigidbody.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/player/player.h"
#include "game/player/player_mover.h"
#include "game/player/player_weapon.h"

namespace tollmere {

void FishingController_Ad::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

engine::Object& FishingController_Ad::Character() const { return player ? player->GetObject() : GetObject(); }

void FishingController_Ad::ShowFishing(bool fishing) {
  if (animator) animator->SetBool("isFishing", fishing);
}

void FishingController_Ad::Update() {
  AbstractFishingController::Update();
  if (engine::Engine::Current().Service<engine::KeyInput>().Down('d')) Trigger("dance");
}

// A good of that kind, thrown from the water: in the air it neither collides nor is picked up; it collides
// again half-way down.
Collectable* FishingController_Ad::Throw(int id, glm::vec3 from, glm::vec3 to, float flight) {
  Collectable* fish = CollectableManager::Instantiate(id);
  if (!fish) return nullptr;
  auto& random = engine::Engine::Current().random;
  engine::Object& o = fish->GetObject();
  o.SetPosition(from);
  o.SetEuler({float(random.Range(0, 360)), float(random.Range(0, 360)), float(random.Range(0, 360))});
  fish->SetPhysical(true);
  fish->SetCollectableByTrigger(false);
  fish->SetCollision(false);
  if (engine::Rigidbody* body = fish->Body()) body->SetVelocity(ProjectileMotion::GetStartVelocity(from, to, flight));
  engine::Ref<Collectable> ref(*fish);
  // The good and the wait are passed as parameters, not captured: parameters are copied into the
  // coroutine's frame, while captures would die with the temporary lambda. The big catch's 3 s
  // flight gives a wait of 1.5 s, in which the good may vanish or be collected, hence the check
  // after it.
  StartRoutine([](engine::Ref<Collectable> f, float wait) -> engine::Routine {
    co_await engine::Seconds(wait);
    if (f && !f->IsCollected()) f->SetCollision(true);
  }(ref, flight / 2));
  if (lineTip) {
    lineTip->SetParent(&o, true);
    lineTip->SetLocalPosition(glm::vec3(0));
  }
  return fish;
}

// The list is taken afresh each time the fishing starts.
engine::Routine FishingController_Ad::Catch() {
  // CatchList erases from the front of the copy, so fishList stays whole for the next start.
  _fishListCopied = fishList;
  return CatchList();
}

engine::Routine FishingController_Ad::CatchList() {
  auto& random = engine::Engine::Current().random;
  // With the ids 4, 4, 9 two fish are thrown and 9 becomes the big catch. A single id goes
  // straight to the big catch; an empty list ends at once and leaves the gauge as it was.
  while (!_fishListCopied.empty() && pond_) {
    float timer = 0;
    while (timer < fishingWaitTime_) {
      timer += engine::Time::Delta();
      // The last step can overshoot: with a wait of 1.5 s, 1.49 + 0.02 gives 1.51, which is
      // clamped to a full gauge.
      FishingGauge = fishingWaitTime_ > 0 ? std::min(timer / fishingWaitTime_, 1.f) : 1.f;
      co_await engine::NextFrame();
    }
    // A wait of zero skips the loop above, so the gauge is filled here as well.
    FishingGauge = 1;
    int id = _fishListCopied.front();
    _fishListCopied.erase(_fishListCopied.begin());
    engine::Object& me = Character();
    glm::vec3 drop = me.Position() - DROP_BEHIND * me.Forward();
    if (_fishListCopied.empty()) {
      StartRoutine(BigCatch(id, drop));
      co_return;
    }
    Trigger("fishUp");
    engine::Object* point = pond_->FishingPoint();
    glm::vec3 from = point ? point->Position() : GetObject().Position();
    Throw(id, from, drop, random.Range(FLIGHT_MIN, FLIGHT_MAX));
    if (fishUpVFXId >= 0) {
      Events::PlayFX fx(fishUpVFXId, from + glm::vec3(0, FX_RAISE, 0));
      fx.includeSFX = false;
      EventBroadcaster::Broadcast(fx);
    }
    // 0.7 s is less than the shortest flight of 1.4 s, so the line comes back while the fish is
    // still in the air.
    co_await engine::Seconds(RETURN_SECONDS);
    // Normal fish stay on the grass, for the picture.
    LineBackToRod();
  }
}

engine::Routine FishingController_Ad::BigCatch(int id, glm::vec3 drop) {
  // The point has to be read before pond_ is cleared below; without one the good starts from this
  // object's position.
  engine::Object* point = pond_ ? pond_->FishingPoint() : nullptr;
  glm::vec3 at = point ? point->Position() : GetObject().Position();
  pond_ = nullptr;  // the catch cannot start again
  pondComponent_ = {};
  if (impulseSource) impulseSource->Generate();
  co_await engine::Seconds(BIG_WAIT);
  Trigger("powerFishUp");
  Collectable* fish = Throw(id, at, drop, BIG_FLIGHT);
  if (!fish) co_return;
  // It rises from the deep on the arc of a throw from the fishing point, that arc's depth below it.
  fish->GetObject().SetPosition(at - glm::vec3(0, BIG_DEPTH, 0));
  auto& random = engine::Engine::Current().random;
  if (engine::Rigidbody* body = fish->Body()) body->SetAngularVelocity({random.Range(-BIG_SPIN, BIG_SPIN), 0, 0});
  if (bigFishUpVFXId >= 0) {
    Events::PlayFX fx(bigFishUpVFXId, at + glm::vec3(0, FX_RAISE, 0));
    fx.includeSFX = false;
    EventBroadcaster::Broadcast(fx);
  }
  engine::Ref<Collectable> big(*fish);
  // 3 - 0.7 = 2.3 s after the throw, so the good is bagged before its flight is over.
  co_await engine::Seconds(BIG_FLIGHT - RETURN_SECONDS);
  if (big && player && !big->IsCollected()) player->Collect(*big);
  CancelFishing();
}

}  // namespace tollmere
