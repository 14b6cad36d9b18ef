#pragma once
// The arrival on an island: the ship sails in with the player on deck and the head-start goods in its hold, the
// player jumps ashore, the goods move into the head-start stock and the island becomes playable. It plays once
// per island; later loads find the ship at anchor. It alone raises StageIntroStart and StageIntroDone.
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subscription.h"
#include "game/foundation/data/world.h"

namespace engine {
class Animator;
class Object;
class VirtualCamera;
}  // namespace engine

namespace tollmere {

class AlignedStock;
class CameraManager;
class Player;
class PlayerMeshControl;
class ShipController;
class TransitionOverlayCanvas;
class WorldHeadStartStock;
class WorldWayPointManager;

// Where the head-start eggs wait on the island; the eggs' owner implements it. Without one, eggs are skipped.
class IHeadStartEggs {
 public:
  virtual ~IHeadStartEggs() = default;
  virtual void ClearHeadStartEggs() = 0;  // destroys the eggs there, so a replayed intro never doubles them
  virtual void LoadHeadStartEgg() = 0;    // a new egg, at once, without animation
};

class StageIntroPlayer : public engine::Lifetime {
 public:
  static constexpr int EXECUTION_ORDER = 100;  // after every other start of the island
  // The player's moves: the ride, the leap ashore and the end of the arrival; the clip event of the landing.
  static constexpr std::string_view PLAY_INTRO = "playIntro", JUMP_DOWN = "jumpDown", INTRO_DONE = "introDone";
  static constexpr std::string_view LAND_EVENT = "Land";
  static constexpr float LEAP_AT_MOST_SECONDS = 1.5f;  // the leap ashore lands by then, event or none

  // Scene pieces are optional: an island without a ship or a player opens at once, with a log.
  void Inject(World& world, WorldHeadStartStock* headStartStock, ShipController* ship, WorldWayPointManager* wayPoints,
              Player* player, PlayerMeshControl* meshControl, CameraManager* cameras,
              TransitionOverlayCanvas* overlay, IHeadStartEggs* eggs);
  void Initialize();
  void Dispose();

  void PlayStageIntro();
  void LoadShipStocks();
  engine::Routine MoveHeadStartStocks();
  bool IsPlaying() const { return isPlaying_; }
  bool IsUnloading() const { return unloading_; }

 private:
  void OnShipArrive();
  void OnLand();
  engine::Routine LandAtTheLatest();
  void KeepHeadStartInSave();

  World world_;
  AlignedStock* headStartStock_ = nullptr;
  engine::Ref<ShipController> ship_;
  engine::Ref<WorldWayPointManager> wayPoints_;
  engine::Ref<Player> player_;
  engine::Ref<PlayerMeshControl> meshControl_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::VirtualCamera> softCamera_;
  engine::Ref<TransitionOverlayCanvas> overlay_;
  IHeadStartEggs* eggs_ = nullptr;
  bool isPlaying_ = false;
  bool unloading_ = false;  // the goods are still moving from the ship to the stock
  bool landed_ = false;
};

}  // namespace tollmere
