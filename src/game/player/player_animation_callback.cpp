/*
 * Turns named events of the character's animation clips into game effects. Start subscribes to
 * them on the animator; the attack events switch the weapon's collider on and off and play the
 * swing's sound, while the end of the attack and the landing are passed on to subscribers.
 * SetWeapon chooses which collider and sound the next swing uses.
 */
#include "game/player/player_animation_callback.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/player/player_weapon.h"

namespace tollmere {

void PlayerAnimationCallback::Start() {
  if (!animator) animator = GetObject().Get<engine::Animator>();
  engine::Animator* clips = animator.Get();
  if (!clips) return;
  clips->OnEvent(std::string(START_ATTACKING), *this, [this](const auto&) { StartAttacking(); });
  clips->OnEvent(std::string(END_ATTACKING), *this, [this](const auto&) { EndAttacking(); });
  clips->OnEvent(std::string(ATTACK_ANIMATION_DONE), *this, [this](const auto&) { AttackAnimationDone(); });
  clips->OnEvent(std::string(LAND), *this, [this](const auto&) { Land(); });
}

void PlayerAnimationCallback::SetWeapon(PlayerWeapon& weapon) {
  weaponCollider_ = weapon.collider;
  // The id is copied, so a later change on the weapon counts only after another SetWeapon.
  attackSFXId_ = weapon.attackSFXId;
}

void PlayerAnimationCallback::StartAttacking() {
  // With no collider the swing arms nothing, but its sound still plays.
  if (engine::Collider* c = weaponCollider_.Get()) c->SetEnabled(true);
  EventBroadcaster::Broadcast(Events::PlaySFX(attackSFXId_, GetObject().Position()));
}

void PlayerAnimationCallback::EndAttacking() {
  if (engine::Collider* c = weaponCollider_.Get()) c->SetEnabled(false);
}

void PlayerAnimationCallback::AttackAnimationDone() {
  EndAttacking();  // a blow whose landing was missed must not stay armed into the next swing
  OnAttackAnimationDone.Notify();
}

void PlayerAnimationCallback::Land() { OnLand.Notify(); }

}  // namespace tollmere
