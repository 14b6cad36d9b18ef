/*
 * Takes the character through its stun: a kill locks stick and attack, a timed routine lifts the
 * down pose partway, and Resurrect gives everything back. isSturn_ keeps a second stun from
 * starting meanwhile, and lockHeld_ records that this component owes the stick an unlock.
 */
#include "game/player/player_die_action.h"

#include "engine/core/object.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_attack_controller.h"
#include "game/player/player_hp_controller.h"
#include "game/player/player_mesh_control.h"

namespace tollmere {

void PlayerDieAction::Start() {
  if (PlayerHpController* hp = playerHpController.Get())
    hp->OnKilled.Subscribe(*this, [this] {
      if (!isSturn_) Sturn();
    });
}

void PlayerDieAction::Sturn() {
  if (isSturn_) return;
  Joystick::Lock();
  lockHeld_ = true;
  if (PlayerAttackController* attack = playerAttackController.Get()) attack->LockAttack();
  isSturn_ = true;
  if (sturnParticle) sturnParticle->SetActive(true);
  if (PlayerMeshControl* mesh = playerMeshControl.Get()) mesh->SetBool("isDie", true);
  OnPlayerDie.OnNext();
  StartRoutine(Stunned());
}

engine::Routine PlayerDieAction::Stunned() {
  // With 5 seconds and a divisor of 1.5 the pose ends after about 3.33 seconds; the second wait
  // covers the other 1.67, so the whole stun still lasts 5.
  co_await engine::Seconds(sturnSecond / DOWN_PART);
  if (PlayerMeshControl* mesh = playerMeshControl.Get()) mesh->SetBool("isDie", false);
  co_await engine::Seconds(sturnSecond - sturnSecond / DOWN_PART);
  Resurrect();
}

void PlayerDieAction::Resurrect() {
  // Unlocks only a lock taken in Sturn, and clearing the flag keeps OnDestroy from unlocking a
  // second time.
  if (lockHeld_) Joystick::Unlock();
  lockHeld_ = false;
  if (PlayerAttackController* attack = playerAttackController.Get()) attack->UnlockAttack();
  if (PlayerHpController* hp = playerHpController.Get()) hp->SetMaxHp();
  isSturn_ = false;
  if (sturnParticle) sturnParticle->SetActive(false);
  OnPlayerResurrection.OnNext();
}

// A world left while the character is down must not leave the next one's stick locked.
void PlayerDieAction::OnDestroy() {
  if (lockHeld_) Joystick::Unlock();
  lockHeld_ = false;
}

}  // namespace tollmere
