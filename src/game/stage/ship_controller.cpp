/*
 * Moves the ship along the two paths copied from the way points and tells listeners when a voyage
 * ends. Both voyages go through one routine that holds a single subscription to the mover's path
 * end, so a new voyage replaces the one before. SetUp has to run first, since the paths are empty
 * until then. Listeners should subscribe before starting a voyage, because an empty path raises
 * the arrival within the call itself.
 */
#include "game/stage/ship_controller.h"

#include "engine/di/container.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/stage/world_way_point_manager.h"

namespace tollmere {

void ShipController::SetUp(const WorldWayPointManager& wayPoints) {
  incomingPath_ = wayPoints.shipIncomingPath;
  departurePath_ = wayPoints.shipDeparturePath;
}

void ShipController::Board(engine::Object& boarder) {
  // Recorded before the deck point is checked, so Boarder() names the boarder even when there is
  // nowhere to stand.
  boarder_ = boarder;
  if (!shipPlayerPoint) {
    engine::Log::Error("{}: the ship has no deck point", GetObject().Name());
    return;
  }
  boarder.SetParent(shipPlayerPoint.Get(), false);
  boarder.SetLocalPosition(glm::vec3(0));
  boarder.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void ShipController::Sail(const std::vector<glm::vec3>& path) {
  // Drops the earlier voyage's subscription first, so that stopping the mover or changing its path
  // can't report an arrival for a voyage that was given up.
  voyage_.Dispose();
  if (!shipMove || path.empty()) {
    // A ship with nowhere to go has arrived already, or whoever waits for it would wait for ever.
    engine::Log::Error("{}: the ship has no path to sail", GetObject().Name());
    onArrive_.OnNext();
    return;
  }
  shipMove->Stop();
  shipMove->SetPath(path);
  voyage_ = shipMove->OnPathEnd().First().Subscribe(*this, [this] { onArrive_.OnNext(); });
  shipMove->Play();
}

void ShipController::Income() { Sail(incomingPath_); }
void ShipController::Depart() { Sail(departurePath_); }

void ShipController::AnchorShip() {
  voyage_.Dispose();
  if (!shipMove || incomingPath_.empty()) return;
  shipMove->Stop();
  shipMove->SetPath(incomingPath_);
  shipMove->Play();
  int last = int(incomingPath_.size()) - 1;
  // With four points, last is 3: the ship jumps to point 2, then to point 3. A path of one point
  // has no earlier point and takes the second jump alone.
  if (last > 0) shipMove->JumpTo(last - 1);  // so that it lies facing the way it came in
  shipMove->JumpTo(last);
  shipMove->Stop();
}

void ShipController::EnableBlocker() {
  if (blockCollider) blockCollider->SetEnabled(true);
}
void ShipController::DisableBlocker() {
  if (blockCollider) blockCollider->SetEnabled(false);
}

}  // namespace tollmere
