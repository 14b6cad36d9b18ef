#pragma once
// Hears the player's clip events: the axe starts to cut (its collider on, the swing's whoosh), the blow has
// landed (collider off), the swing is over, and the jump ashore has touched the ground.
#include <string_view>

#include "engine/animation/listeners.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/events/events.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace tollmere {

class PlayerWeapon;

class PlayerAnimationCallback : public engine::Component {
 public:
  static constexpr std::string_view START_ATTACKING = "StartAttacking", END_ATTACKING = "EndAttacking",
                                    ATTACK_ANIMATION_DONE = "AttackAnimationDone", LAND = "Land";

  engine::Listeners<> OnAttackAnimationDone;
  engine::Listeners<> OnLand;
  engine::Ref<engine::Animator> animator;  // whose clip events it hears; the one on its object when unset

  void SetWeapon(PlayerWeapon& weapon);
  void StartAttacking();
  void EndAttacking();
  void AttackAnimationDone();
  void Land();

  void Start() override;

 private:
  engine::Ref<engine::Collider> weaponCollider_;
  int attackSFXId_ = Events::NO_SOUND;
};

}  // namespace tollmere
