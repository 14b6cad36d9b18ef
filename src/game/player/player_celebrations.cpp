/*
 * Plays the timed scenes of a power-up and of a received item as routines. Both record their start
 * time, zoom in, turn the character to the camera and then wait for marks counted from that start.
 * Camera, mesh and item are looked up again after the waits, so a missing one skips its own step
 * while the scene still runs to its end and signals it.
 */
#include "game/player/player_celebrations.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/foundation/util/util.h"
#include "game/player/player.h"
#include "game/player/player_mesh_control.h"

namespace tollmere {
namespace {
// Waits until `mark` seconds after `begin`: the marks of a scene keep to its start, however the frames fall.
engine::WaitAwaiter AtMark(double begin, float mark) {
  // With a begin of 10 and a mark of 0.75, a call at 10.5 waits 0.25 seconds; a call at 11 is
  // already late and waits 0. Lateness at one mark is therefore not added to the next.
  return engine::Seconds(std::max(0.f, static_cast<float>(begin + mark - engine::Time::Now())));
}
}  // namespace

void PlayerCelebration::Zoom(bool on) {
  if (engine::VirtualCamera* camera = playerZoomInCamera_.Get()) camera->SetEnabled(on);
}

void PlayerCelebration::FaceTheCamera() {
  Player* character = player.Get();
  engine::Object* camera = mainCamera.Get();
  if (!character || !camera) return;
  glm::vec3 eye = camera->Position();
  // Using the character's own height as the target's y turns it without tilting it up or down.
  character->LookAt(glm::vec3(eye.x, character->GetObject().Position().y, eye.z));
}

void PlayerCelebration::BroadcastEffect() {
  EventBroadcaster::Broadcast(Events::PlayFX(powerUpVFX, GetObject().Position() + glm::vec3(0, 1, 0)));
}

void PlayerPowerUpAnimationPlayer::Inject(CameraManager& cameraManager) {
  playerZoomInCamera_ = cameraManager.playerZoomInCamera;
}

void PlayerPowerUpAnimationPlayer::Play() { playing_ = StartRoutine(Playing()); }

engine::Routine PlayerPowerUpAnimationPlayer::Playing() {
  double begin = engine::Time::Now();
  Zoom(true);
  if (DragonEggCarrier* carrier = dragonEggCarrier.Get()) carrier->HideEgg();
  FaceTheCamera();
  if (PlayerMeshControl* mesh = playerMeshControl.Get()) mesh->SetTrigger("powerUp");
  co_await AtMark(begin, EFFECT_DELAY);
  BroadcastEffect();
  // The hold is added to the effect's delay: with time at 1 the scene ends 1.75 seconds after its
  // start.
  co_await AtMark(begin, EFFECT_DELAY + time);
  Zoom(false);
  OnPowerUpAnimationDone.OnNext();
  if (DragonEggCarrier* carrier = dragonEggCarrier.Get()) carrier->ShowEgg();
}

void PlayerItemReceiver::Inject(CameraManager& cameraManager) {
  playerZoomInCamera_ = cameraManager.playerZoomInCamera;
}

void PlayerItemReceiver::Receive(engine::Object& item) { receiving_ = StartRoutine(Receiving(item)); }

// The item is taken as a Ref, not a plain reference, because it may be destroyed while the routine
// is suspended.
engine::Routine PlayerItemReceiver::Receiving(engine::Ref<engine::Object> item) {
  double begin = engine::Time::Now();
  Zoom(true);
  FaceTheCamera();
  if (engine::Object* it = item.Get()) {
    // Starts from nothing, so the item grows while it flies; growing takes 0.3 seconds and the
    // flight 0.75.
    it->SetLocalScale(0);
    engine::Tween::Scale(*it, GROWN_SCALE, GROW_TIME);
    glm::vec3 to = (receivePoint ? receivePoint->Position() : GetObject().Position()) +
                   glm::vec3(0, ABOVE_RECEIVE_POINT, 0);
    ArcPath::TweenArcPath(*it, to, FLIGHT_TIME, ARC_HEIGHT);
  }
  co_await AtMark(begin, POSE_DELAY);
  if (PlayerMeshControl* mesh = playerMeshControl.Get()) mesh->SetBool("itemReceived", true);
  co_await AtMark(begin, POSE_DELAY + EFFECT_DELAY);
  BroadcastEffect();
  // With time at 1 the pose begins at 0.35 seconds, the effect plays at 0.7, the vanishing starts
  // at 1.7, the pose ends at 2.2 and the item is destroyed at 2.7.
  float vanishAt = POSE_DELAY + EFFECT_DELAY + time;
  co_await AtMark(begin, vanishAt);
  if (engine::Object* it = item.Get()) {
    // Only the height changes: the item shrinks while moving to just above the character's origin,
    // keeping its x and z.
    float height = (player ? player->GetObject().Position().y : GetObject().Position().y) + VANISH_ABOVE_PLAYER;
    glm::vec3 end = it->Position();
    end.y = height;
    engine::Sequence vanish(*this);
    vanish.Append(engine::Tween::Scale(*it, 0, VANISH_TIME)).Join(engine::Tween::Move(*it, end, VANISH_TIME));
    vanish.Ease(engine::Ease::InBack);
  }
  co_await AtMark(begin, vanishAt + POSE_END_AFTER);
  if (PlayerMeshControl* mesh = playerMeshControl.Get()) mesh->SetBool("itemReceived", false);
  // The vanishing ends here whether or not the item is still there to be seen.
  co_await AtMark(begin, vanishAt + VANISH_TIME);
  if (engine::Object* it = item.Get()) it->Destroy();
  Zoom(false);
  // Sent last, so listeners run after the item has been told to go and the zoom is off.
  onReceivingDone_.OnNext();
}

}  // namespace tollmere
