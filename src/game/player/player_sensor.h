#pragma once
// A trigger zone in the world that tells when the player comes in and goes out: work places regrow faster while
// the player is away, monsters notice the player, pets choose their tasks.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class Player;

class PlayerSensor : public engine::Component {
 public:
  engine::Subject<engine::Ref<Player>> OnPlayerIn;
  engine::Subject<engine::Ref<Player>> OnPlayerOut;
  // One flag, not a count: the first player collider to leave clears it.
  bool IsPlayerIn() const { return isPlayerIn_; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool isPlayerIn_ = false;
};

}  // namespace tollmere
