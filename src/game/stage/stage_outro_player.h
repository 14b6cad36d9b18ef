#pragma once
// The departure from a cleared island: the player dances by the alpha dragon, then walks the outro path to the
// ship, jumps aboard, the ship sails off and the screen closes in a circle.
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/waypoint_mover.h"
#include "engine/reactive/subject.h"

namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

namespace tollmere {

class AlphaDragonController;
class CameraManager;
class Player;
class PlayerMeshControl;
class ShipController;
class TransitionOverlayCanvas;
class WorldWayPointManager;

class StageOuttroPlayer : public engine::Lifetime {
 public:
  static constexpr float GATHER_DISTANCE = 5;  // further from the dragon's beacon, the player is brought to it
  static constexpr float JUMP_SECONDS = 2, SAIL_SECONDS = 1.7f;
  static constexpr float WALK_SPEED = 4;
  static constexpr std::string_view DANCE = "dance", PLAY_OUTRO = "playOutro", JUMP_UP = "jumpUp";

  engine::Subject<engine::Unit> OnOutroDone;

  void Inject(ShipController* ship, Player* player, TransitionOverlayCanvas* overlay, WorldWayPointManager* wayPoints,
              CameraManager* cameras, AlphaDragonController* alphaDragon, PlayerMeshControl* meshControl);

  void OnStageClear();
  void PlayStageOutro();

 private:
  void OnPathEnd();
  engine::Routine JumpAboard();

  engine::Ref<ShipController> ship_;
  engine::Ref<engine::WaypointMover> playerPathMover_;
  engine::Ref<Player> player_;
  engine::Ref<AlphaDragonController> alphaDragon_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<PlayerMeshControl> meshControl_;
  engine::Ref<TransitionOverlayCanvas> overlay_;
  engine::Ref<WorldWayPointManager> wayPoints_;
  engine::Ref<engine::VirtualCamera> zoomOutCamera_, clearCamera_;
};

}  // namespace tollmere
