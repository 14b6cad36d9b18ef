/*
 * Plays the player's farewell in two separate calls: OnStageClear gathers the player at the dragon
 * and starts the dance, and PlayStageOutro later walks the player to the shore, onto the ship and
 * away. The second part is a chain in which the path's end starts the jump, and a timed routine
 * then boards, sails and fades out. OnOutroDone closes the chain and is what the clear handler
 * waits for before loading. Missing scene pieces shorten a step, but without a player neither call
 * does anything.
 */
#include "game/stage/stage_outro_player.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/player/player.h"
#include "game/player/player_mesh_control.h"
#include "game/stage/root_motion_applier.h"
#include "game/stage/ship_controller.h"
#include "game/stage/transition_overlay_canvas.h"
#include "game/stage/world_way_point_manager.h"

namespace tollmere {

void StageOuttroPlayer::Inject(ShipController* ship, Player* player, TransitionOverlayCanvas* overlay,
                               WorldWayPointManager* wayPoints, CameraManager* cameras,
                               AlphaDragonController* alphaDragon, PlayerMeshControl* meshControl) {
  ship_ = ship;
  player_ = player;
  overlay_ = overlay;
  wayPoints_ = wayPoints;
  if (cameras) {
    zoomOutCamera_ = cameras->zoomOutCamera;
    clearCamera_ = cameras->clearCamera;
  }
  alphaDragon_ = alphaDragon;
  meshControl_ = meshControl;
  if (meshControl) animator_ = meshControl->BasicAnimator();
}

void StageOuttroPlayer::OnStageClear() {
  if (!player_) return;
  engine::Object& body = player_->GetObject();
  if (alphaDragon_) {
    glm::vec3 beacon = alphaDragon_->BeaconPosition();
    glm::vec3 at = body.Position();
    // Only a player too far off is moved, and the player's own height is kept: from (9, 1, 9) with
    // the beacon at (2, 5, 3), the new place is (2, 1, 3).
    if (glm::distance(at, beacon) > GATHER_DISTANCE) body.SetPosition({beacon.x, at.y, beacon.z});
  }
  player_->DisableInteraction();
  player_->ClearInventory();
  // Looks at a point one unit along negative z from the body, so it has to follow the move above;
  // otherwise the direction would be taken from the old place.
  player_->LookAt(body.Position() - glm::vec3(0, 0, 1));
  body.SetLayer(engine::Layers::DEFAULT);
  if (meshControl_) meshControl_->SetTrigger(DANCE);
  if (clearCamera_) clearCamera_->SetEnabled(true);
  if (alphaDragon_) alphaDragon_->StageClear();
}

void StageOuttroPlayer::PlayStageOutro() {
  if (!player_) return;
  engine::Object& body = player_->GetObject();
  if (ship_) ship_->DisableBlocker();
  if (alphaDragon_) alphaDragon_->StartLookingAt(body);
  if (meshControl_) meshControl_->SetTrigger(PLAY_OUTRO);
  // The walk is scripted: the body no longer answers to physics.
  if (player_->rigidbody) player_->rigidbody->SetKinematic(true);
  auto& mover = body.Add<engine::WaypointMover>(
      engine::WaypointMoverSettings{.speed = WALK_SPEED, .facing = engine::Facing::Horizontal, .startFromCurrent = true});
  playerPathMover_ = mover;
  // Without way points the path is empty, which the check after Play() turns into an immediate
  // jump.
  mover.SetPath(wayPoints_ ? wayPoints_->playerOutroPath : std::vector<glm::vec3>{});
  if (zoomOutCamera_) {
    zoomOutCamera_->follow = body;
    zoomOutCamera_->SetEnabled(true);
  }
  if (clearCamera_) clearCamera_->SetEnabled(false);
  // Subscribed before Play(), so that a path ending at once is still heard.
  mover.OnPathEnd().First().Subscribe(*this, [this] { OnPathEnd(); });
  mover.Play();
  if (mover.Path().empty()) OnPathEnd();  // nowhere to walk: straight to the jump
}

void StageOuttroPlayer::OnPathEnd() {
  // The mover goes before the jump's root motion takes over, so that two components don't both set
  // the body's position.
  if (playerPathMover_) playerPathMover_->Destroy();
  if (!player_) return;
  engine::Object& body = player_->GetObject();
  if (ship_ && ship_->ShipPlayerPoint()) {
    glm::vec3 deck = ship_->ShipPlayerPoint()->Position();
    player_->LookAt(glm::vec3(deck.x, body.Position().y, deck.z));
  }
  if (meshControl_) meshControl_->SetTrigger(JUMP_UP);
  // The intro destroyed its own applier at the landing, so the jump aboard needs a new one.
  if (animator_) animator_->GetObject().Add<RootMotionApplier>().Set(*animator_, body);
  engine::StartRoutine(*this, JumpAboard());
}

engine::Routine StageOuttroPlayer::JumpAboard() {
  // The jump is timed rather than tied to a clip event, as the leap in the intro is.
  co_await engine::Seconds(JUMP_SECONDS);
  if (ship_ && player_) {
    // Boarding puts the body exactly on the deck point, wherever the jump's motion left it, and
    // makes it travel with the ship.
    ship_->Board(player_->GetObject());
    ship_->Depart();
  }
  // The wait is a fixed time and doesn't listen for the ship's arrival, so neither a long
  // departure path nor a missing ship holds up the next island.
  co_await engine::Seconds(SAIL_SECONDS);
  // With nothing to fade, the end is reported straight away; otherwise it waits until the fade is
  // complete, so that the load starts behind the overlay.
  if (!overlay_) {
    OnOutroDone.OnNext();
    co_return;
  }
  overlay_->FadeOut().OnComplete(*this, [this] { OnOutroDone.OnNext(); });
}

}  // namespace tollmere
