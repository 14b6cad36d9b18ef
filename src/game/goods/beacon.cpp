#include "game/goods/beacon.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/goods/beacon_player.h"

namespace tollmere {

void Beacon::Awake() {
  if (auto* emphasized = emphasizeObject.Get()) emphasizeDefaultScale_ = emphasized->LocalScale();
  if (beaconHandler_) {
    GetObject().SetActive(false);  // its owner shows it when it is wanted
    return;
  }
  if (auto* own = GetObject().Get<IBeaconHandler>()) {
    beaconHandler_ = own;
    own->InitializeBeacon();
    return;
  }
  GetObject().SetActive(false);
}

void Beacon::Link(IBeaconHandler& handler) {
  if (beaconHandler_) beaconHandler_->FinalizeBeacon();
  beaconHandler_ = &handler;
  handler.InitializeBeacon();
}

void Beacon::Activate() { GetObject().SetActive(true); }

void Beacon::Deactivate() { GetObject().SetActive(false); }

void Beacon::OnDisable() {
  // A hidden zone hears no trigger exit: the handler is told now. Its contacts are gone, so the next showing
  // starts from nobody inside and an overlap found then is one new enter.
  IBeaconPlayer* inside = player_;
  player_ = nullptr;
  touching_ = nullptr;
  touchingColliders_ = 0;
  // A zone going with its scene tells nobody: the handler may already be gone.
  engine::Object& o = GetObject();
  if (o.Destroying() || o.GetScene().Closing()) return;
  if (inside && beaconHandler_) beaconHandler_->OnExitBeacon(inside);
}

void Beacon::ForceExit() {
  IBeaconPlayer* inside = player_;
  if (!inside) return;
  player_ = nullptr;
  if (beaconHandler_) beaconHandler_->OnExitBeacon(inside);
}

void Beacon::SetRendererEnabled(bool enabled) {
  if (auto* m = marker.Get()) m->SetEnabled(enabled);
}

IBeaconPlayer* Beacon::PlayerOf(engine::Collider& collider) {
  return collider.GetObject().GetInParent<IBeaconPlayer>();
}

void Beacon::OnTriggerEnter(engine::Collider& other) {
  if (!beaconHandler_) return;
  IBeaconPlayer* player = PlayerOf(other);
  if (!player) return;
  // A second collider of the same player, or a repeated report, is not a second entry.
  if (touching_ == player) {
    touchingColliders_++;
    return;
  }
  touching_ = player;
  touchingColliders_ = 1;
  player_ = player;
  beaconHandler_->OnEnterBeacon(*player);
  onEnter_.OnNext();
  Emphasize(true);
}

void Beacon::OnTriggerExit(engine::Collider& other) {
  if (!beaconHandler_) return;
  IBeaconPlayer* player = PlayerOf(other);
  if (!player || player != touching_) return;
  if (--touchingColliders_ > 0) return;
  touching_ = nullptr;
  IBeaconPlayer* inside = player_;  // none after a forced exit
  player_ = nullptr;
  beaconHandler_->OnExitBeacon(inside);
  onExit_.OnNext();
  Emphasize(false);
}

void Beacon::Emphasize(bool inside) {
  engine::Object* emphasized = emphasizeObject.Get();
  if (!emphasized) return;
  emphasizeTween_.Kill();
  if (inside)
    emphasizeTween_ = engine::Tween::Scale(*emphasized, emphasizeDefaultScale_ * EMPHASIZE_SCALE, EMPHASIZE_TIME)
                          .Ease(engine::Ease::OutQuad);
  else
    emphasizeTween_ =
        engine::Tween::Scale(*emphasized, emphasizeDefaultScale_, DEEMPHASIZE_TIME).Ease(engine::Ease::InQuad);
}

}  // namespace tollmere
