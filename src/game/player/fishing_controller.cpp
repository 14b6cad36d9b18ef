/*
 * Runs fishing from two inputs, the pond in reach and whether the player moves: it starts when the
 * player stands still by a pond and stops on moving or leaving. StartFishing and StopFishing are a
 * pair guarded by isFishing_, and between them the Catch routine fills the gauge and pulls up
 * fish. Each fish gets a Stock routine of its own, which goes on after the fishing stops. The
 * gauge display follows the controller's properties and takes no part in the fishing.
 */
#include "game/player/fishing_controller.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/collectable.h"
#include "game/player/player.h"
#include "game/player/player_harvester.h"
#include "game/player/player_mesh_control.h"
#include "game/player/player_mover.h"
#include "game/player/player_weapon.h"

namespace tollmere {

void AbstractFishingController::Start() {
  if (fishingLineRenderer) fishingLineRenderer->SetEnabled(false);
  // Without a mover, SetPond alone decides when fishing starts and stops.
  if (!playerMover) return;
  playerMover->OnStopMoving.Subscribe(*this, [this] {
    if (pond_ && MayFish()) StartFishing();
  });
  playerMover->OnStartMoving.Subscribe(*this, [this] { StopFishing(); });
}

void AbstractFishingController::SetPond(IFishingSpot* pond) {
  if (pond == pond_) return;  // a second entry into the same zone starts nothing twice
  if (pond_ && isFishing_) StopFishing();  // a zone left, or the reach switched off, ends the fishing
  pond_ = pond;
  // pond_ is a plain pointer and cannot tell when its object is gone; this ref can, and Update
  // compares the two. A pond therefore has to be a component: for any other the ref is empty and
  // the next Update cancels it.
  pondComponent_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(pond));
  isNearPond_ = pond_ != nullptr;
  // A player who walks in starts later, through OnStopMoving.
  if (pond_ && MayFish() && !(playerMover && playerMover->IsMoving())) StartFishing();
}

void AbstractFishingController::CancelFishing() {
  // Before pond_ is cleared, so that the rod, line and gauge are put back while isFishing_ still
  // says there is something to end.
  StopFishing();
  pond_ = nullptr;
  pondComponent_ = {};
  isNearPond_ = false;
}

void AbstractFishingController::StartFishing() {
  if (isFishing_ || !pond_) return;
  isFishing_ = true;
  engine::Object* point = pond_->FishingPoint();
  if (player && point) player->LookAt(point->Position());
  if (fishingRod) fishingRod->Enable();
  ShowFishing(true);
  if (fishingLineRenderer) fishingLineRenderer->SetEnabled(true);
  catching_ = StartRoutine(Catch());
  if (lineTip) {
    // Taken off the character so that the tip stays at the fishing point and does not follow the
    // body's movements.
    lineTip->SetParent(nullptr, true);
    if (point) lineTip->SetPosition(point->Position());
  }
  FishingGauge = 0;
  OnStartFishing.OnNext();
}

void AbstractFishingController::StopFishing() {
  if (!isFishing_) return;
  // Cleared before LineBackToRod, which reads it to choose the rod tip over the pond. This also
  // keeps a pond that is already destroyed from being called when Update cancels.
  isFishing_ = false;
  if (fishingRod) fishingRod->Disable();
  ShowFishing(false);
  if (fishingLineRenderer) fishingLineRenderer->SetEnabled(false);
  catching_.Stop();
  LineBackToRod();
  FishingGauge = 0;
  OnStopFishing.OnNext();
}

void AbstractFishingController::LineBackToRod() {
  if (!lineTip) return;
  lineTip->SetParent(&GetObject(), true);
  // Still fishing, the tip returns to the water for the next catch; otherwise it goes to the rod.
  engine::Object* point = isFishing_ && pond_ ? pond_->FishingPoint() : nullptr;
  if (point) lineTip->SetPosition(point->Position());
  else if (rodTip) lineTip->SetPosition(rodTip->Position());
}

void AbstractFishingController::Update() {
  if (pond_ && !pondComponent_) {
    CancelFishing();  // the pond went with its scene
    return;
  }
  if (isFishing_ && fishingLineRenderer && rodTip && lineTip)
    fishingLineRenderer->SetPositions({rodTip->Position(), lineTip->Position()});
}

void PlayerFishingController::ShowFishing(bool fishing) {
  if (playerMeshControl) playerMeshControl->SetBool("isFishing", fishing);
}

// Each pass waits for fish, fills the gauge over fishingWaitTime_, then lands up to fishPerHook
// fish. pond_ is tested again after the waits because it can change during them.
engine::Routine PlayerFishingController::Catch() {
  while (pond_) {
    if (!pond_->HaveFish()) {
      FishingGauge = 0;
      co_await engine::NextFrame();
      continue;
    }
    float timer = 0;
    bool ranOut = false;
    while (timer < fishingWaitTime_) {
      timer += engine::Time::Delta();
      FishingGauge = fishingWaitTime_ > 0 ? std::min(timer / fishingWaitTime_, 1.f) : 1.f;
      if (!pond_ || !pond_->HaveFish()) {
        // The fish ran out during the wait: no catch, and the next one starts from an empty gauge.
        ranOut = true;
        break;
      }
      co_await engine::NextFrame();
    }
    if (ranOut || !pond_) continue;
    FishingGauge = 1;
    if (playerMeshControl) playerMeshControl->SetTrigger("fishUp");
    for (int i = 0; i < fishPerHook && pond_; i++) {
      engine::Object& me = player ? player->GetObject() : GetObject();
      glm::vec3 drop = me.Position() - DROP_BEHIND * me.Forward();
      Collectable* fish = pond_->GenerateFish(drop, true);
      if (fish) {
        if (lineTip) {
          // The line hangs on the fish as it flies; with several, the latest one carries it.
          lineTip->SetParent(&fish->GetObject(), true);
          lineTip->SetLocalPosition(glm::vec3(0));
        }
        StartRoutine(Stock(engine::Ref<Collectable>(*fish)));
      }
      // There is no pause after the first fish: of three, the first two leave together and the
      // third follows NEXT_FISH_SECONDS later.
      if (i != 0) co_await engine::Seconds(NEXT_FISH_SECONDS);
    }
    // It also gives each pass a wait: with a wait time of 0 and one fish a hook, the loop would
    // otherwise not let go of the frame.
    co_await engine::NextFrame();  // a hook of one fish still gives its fish a frame in the air
  }
}

engine::Routine PlayerFishingController::Stock(engine::Ref<Collectable> fish) {
  bool accepted = false;
  // Read before the wait, as the fish may be gone after it; 0 if there was none.
  int id = fish ? fish->Id() : 0;
  if (fish && player && player->collectHandler) accepted = player->collectHandler->CollectWithDelay(*fish);
  co_await engine::Seconds(RETURN_SECONDS);
  // A fish that was not accepted, for instance with no collect handler, becomes an ordinary
  // pickup.
  if (!accepted && fish && !fish->IsCollected()) {
    fish->SetCollision(true);
    fish->SetCollectableByTrigger(true);
    fish->StartRecycleSelfTimer();  // lands behind the character and goes back to its pool
  }
  // Skipped if StopFishing has already brought the tip back.
  if (lineTip && lineTip->Parent() != &GetObject()) LineBackToRod();
  EventBroadcaster::Broadcast(Events::PlayerHarvestedSelf{id});
  Haptics::Pop();
}

void PlayerFishingGauge::Start() {
  engine::Object& shown = popped ? *popped : GetObject();
  engine::Ref<engine::RectTransform> rect(shown.Get<engine::RectTransform>());
  if (rect) rect->scale = glm::vec2(0);
  AbstractFishingController* rod = playerFishingController.Get();
  if (!rod) return;
  rod->IsNearPond().Subscribe(*this, [this, rect](bool near) {
    // An unfinished pop is dropped so that two tweens do not write the same scale; the new one
    // starts from the size reached, read through get.
    tween_.Kill();
    if (!rect) return;
    auto get = [rect] { return rect ? rect->scale.x : 0.f; };
    auto set = [rect](float s) {
      if (rect) rect->scale = glm::vec2(s);
    };
    tween_ = near ? engine::Tween::Float(*this, get, set, 1, POP_IN).Ease(engine::Ease::OutBack)
                  : engine::Tween::Float(*this, get, set, 0, POP_OUT).Ease(engine::Ease::InBack);
  });
  rod->FishingGauge.Subscribe(*this, [this](float f) {
    if (!gaugeTransform) return;
    // The fill grows by its right anchor: 0.25 puts it at a quarter of the parent's width.
    if (auto* fill = gaugeTransform->Get<engine::RectTransform>()) fill->settings.anchorMax.x = f;
  });
}

}  // namespace tollmere
