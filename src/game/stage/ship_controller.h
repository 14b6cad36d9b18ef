#pragma once
// The ship that brings the player to an island and takes it away: it sails its paths, carries a boarder on its
// deck and the head-start goods in its hold, and keeps the player off while it lies at anchor.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/motion/waypoint_mover.h"
#include "engine/physics/collider.h"
#include "engine/reactive/subject.h"
#include "game/goods/aligned_stock.h"

namespace tollmere {

class WorldWayPointManager;

class ShipController : public engine::Component, public engine::Injectable<ShipController> {
 public:
  engine::Ref<engine::Object> shipPlayerPoint;  // where a boarder stands on deck
  engine::Ref<engine::WaypointMover> shipMove;
  engine::Ref<AlignedStock> shipStock;
  engine::Ref<engine::Collider> blockCollider;

  // Raised whenever a voyage (in or out) ends.
  engine::Observable<engine::Unit> OnArrive() const { return onArrive_; }
  engine::Object* ShipPlayerPoint() const { return shipPlayerPoint.Get(); }
  AlignedStock* ShipStock() const { return shipStock.Get(); }
  engine::Object* Boarder() const { return boarder_.Get(); }

  void Inject(WorldWayPointManager& wayPoints) { SetUp(wayPoints); }
  void SetUp(const WorldWayPointManager& wayPoints);

  void Board(engine::Object& boarder);
  void Income();
  void Depart();
  // Lies at the end of its way in at once, without telling anyone.
  void AnchorShip();
  void EnableBlocker();
  void DisableBlocker();

 private:
  void Sail(const std::vector<glm::vec3>& path);

  std::vector<glm::vec3> incomingPath_, departurePath_;
  engine::Ref<engine::Object> boarder_;
  engine::Subject<engine::Unit> onArrive_;
  engine::Subscription voyage_;
};

}  // namespace tollmere
