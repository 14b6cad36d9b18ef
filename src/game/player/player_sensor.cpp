#include "game/player/player_sensor.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/player/player.h"

namespace tollmere {
namespace {
// The interaction collider sits on the player's object or on a child of it.
Player* PlayerOf(engine::Collider& collider) { return collider.GetObject().GetInParent<Player>(); }
}  // namespace

void PlayerSensor::OnTriggerEnter(engine::Collider& other) {
  Player* player = PlayerOf(other);
  if (!player) return;
  isPlayerIn_ = true;
  OnPlayerIn.OnNext(*player);
}

void PlayerSensor::OnTriggerExit(engine::Collider& other) {
  Player* player = PlayerOf(other);
  if (!player) return;
  isPlayerIn_ = false;
  OnPlayerOut.OnNext(*player);
}

}  // namespace tollmere
