#pragma once
// The stun that follows a lethal hit: input and attack locked, the stun's stars over the head and the character
// down for a while; five seconds later it stands up whole. Nothing carried is lost.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class Player;
class PlayerAttackController;
class PlayerHpController;
class PlayerMeshControl;

class PlayerDieAction : public engine::Component {
 public:
  static constexpr float DOWN_PART = 1.5f;  // down for the stun's length divided by this

  engine::Ref<PlayerHpController> playerHpController;
  engine::Ref<PlayerAttackController> playerAttackController;
  engine::Ref<Player> player;
  engine::Ref<PlayerMeshControl> playerMeshControl;
  engine::Ref<engine::Object> sturnParticle;
  engine::Subject<> OnPlayerDie;
  engine::Subject<> OnPlayerResurrection;
  float sturnSecond = 5;

  void Sturn();
  bool IsSturn() const { return isSturn_; }

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Stunned();
  void Resurrect();
  bool isSturn_ = false;
  bool lockHeld_ = false;
};

}  // namespace tollmere
