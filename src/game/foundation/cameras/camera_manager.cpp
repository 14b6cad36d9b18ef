/*
 * Points the player's cameras at the player and the dragon's at the dragon, and enters both in the
 * two target groups with weights for play and for the clear. Separately, an overlay camera
 * registers a per-frame callback that copies its parent's field of view.
 */
#include "game/foundation/cameras/camera_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace tollmere {

void CameraManager::SetUp(engine::Object& player, engine::Object& alphaDragon) {
  // A camera or group whose reference is empty is skipped, so a scene may leave some out.
  for (auto* camera : {playerCamera.Get(), playerZoomInCamera.Get(), playerSoftCamera.Get()})
    if (camera) camera->follow = player;
  if (auto* camera = alphaDragonCamera.Get()) camera->follow = alphaDragon;
  if (auto* group = targetGroup.Get()) {
    group->Add(player, PLAY_PLAYER_WEIGHT, PLAYER_RADIUS);
    group->Add(alphaDragon, PLAY_DRAGON_WEIGHT, PLAY_DRAGON_RADIUS);
  }
  if (auto* group = targetGroupClear.Get()) {
    group->Add(player, CLEAR_PLAYER_WEIGHT, PLAYER_RADIUS);
    group->Add(alphaDragon, CLEAR_DRAGON_WEIGHT, CLEAR_DRAGON_RADIUS);
  }
}

void OverlayCamera::Start() {
  // After the cameras phase, where the brain sets the parent's lens for this frame.
  engine::Engine::Current().On(engine::Phase::Layout, *this, [this] { Follow(); });
}

void OverlayCamera::Follow() {
  engine::Object* parent = GetObject().Parent();
  engine::Camera* own = GetObject().Get<engine::Camera>();
  engine::Camera* watched = parent ? parent->Get<engine::Camera>() : nullptr;
  if (!own || !watched) return;
  // The starting -1 matches no real field of view, so the first frame copies; after that the
  // overlay is written just when the parent's value changes.
  if (watched->fieldOfView == seen_) return;
  seen_ = watched->fieldOfView;
  own->fieldOfView = seen_;
}

}  // namespace tollmere
