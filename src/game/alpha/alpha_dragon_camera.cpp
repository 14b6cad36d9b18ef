/*
 * Switches the dragon camera by what the player does inside a trigger zone. The first player
 * collider to enter subscribes to the player's moving and stopping, and the camera comes on at the
 * next stop, not on entry. The last collider to leave, or Deactivate, turns it off and ends the
 * subscriptions.
 */
#include "game/alpha/alpha_dragon_camera.h"

#include "engine/di/container.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/goods/beacon_player.h"

namespace tollmere {

void AlphaDragonCameraController::SetUp(CameraManager& cameraManager) { _camera = cameraManager.playerAlphaDragonCamera; }

bool AlphaDragonCameraController::CameraOn() const {
  auto* camera = _camera.Get();
  return camera && camera->Enabled();
}

void AlphaDragonCameraController::SetCamera(bool on) {
  if (auto* camera = _camera.Get()) camera->SetEnabled(on);
}

void AlphaDragonCameraController::Activate() {
  if (auto* trigger = GetObject().Get<engine::Collider>()) trigger->SetEnabled(true);
}

void AlphaDragonCameraController::Deactivate() {
  SetCamera(false);
  _compositeDisposable.EndWork();
  // Exits that still arrive after this find a count of 0 and are ignored, so the count cannot go
  // negative.
  inside_ = 0;
  if (auto* trigger = GetObject().Get<engine::Collider>()) trigger->SetEnabled(false);
}

void AlphaDragonCameraController::OnTriggerEnter(engine::Collider& other) {
  IBeaconPlayer* player = other.GetObject().GetInParent<IBeaconPlayer>();
  if (!player) return;
  // The player's body and reach both touch the zone: one player, however many colliders.
  if (inside_++ > 0) return;
  player->OnStartMoving().Subscribe(_compositeDisposable, [this] { SetCamera(false); });
  player->OnStopMoving().Subscribe(_compositeDisposable, [this] { SetCamera(true); });
}

void AlphaDragonCameraController::OnTriggerExit(engine::Collider& other) {
  if (!other.GetObject().GetInParent<IBeaconPlayer>() || inside_ == 0) return;
  // With body and reach inside, the count goes 2, 1, 0, and only the step to 0 ends the visit.
  if (--inside_ > 0) return;
  SetCamera(false);
  _compositeDisposable.EndWork();
}

}  // namespace tollmere

template class engine::Injectable<tollmere::AlphaDragonCameraController>;
