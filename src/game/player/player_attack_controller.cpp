/*
 * Runs the swing loop and decides which weapon is in hand. While idle and unlocked, Update scans
 * every frame and EnableAttack starts the loop; from then on OnAttackEnd, reached by the clip's
 * event or by the timer in Update, scans again and either lets the loop go on or calls
 * DisableAttack. SelectWeapon and SetGolden both end in ChangeWeaponTo, and scan, speed and
 * harvester are read from whichever weapon is current at that moment.
 */
#include "game/player/player_attack_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/player/attack_scanners.h"
#include "game/player/player_animation_callback.h"
#include "game/player/player_harvester.h"
#include "game/player/player_mesh_control.h"
#include "game/player/player_weapon.h"

namespace tollmere {

void PlayerAttackController::Inject(GoldenAxeController* goldenAxeController) {
  if (!goldenAxeController) return;
  goldenAxeController->isBuffOn.Subscribe(*this, [this](bool on) { SetGolden(on); });
}

void PlayerAttackController::SetGolden(bool on) {
  goldenWeaponEnabled_ = on;
  if (!on) {
    goldenFxDelay_.Kill();
    // Works only because the flag is already cleared above: while it is set, SelectWeapon stores
    // the level and changes nothing in hand.
    SelectWeapon(currentWeaponLevel_);
    return;
  }
  if (PlayerWeapon* golden = goldenWeapon.Get()) ChangeWeaponTo(*golden);
  goldenFxDelay_.Kill();
  // The tween moves nothing and serves as a timer. The position is read when it completes, so the
  // effect appears where the character is by then.
  goldenFxDelay_ = engine::Tween::Float(*this, 0, 1, GOLDEN_FX_DELAY, [](float) {}).OnComplete(*this, [this] {
    glm::vec3 at = GetObject().Position() + glm::vec3(0, GOLDEN_FX_HEIGHT, 0);
    EventBroadcaster::Broadcast(Events::PlayFX(goldenFXId, at));
  });
}

void PlayerAttackController::SelectWeapon(int weaponLevel) {
  if (weapons.empty()) return;
  // With three weapons, level 5 is kept as 2 and level -1 as 0. The level is stored even during
  // the buff, so an upgrade made then is not lost.
  currentWeaponLevel_ = std::clamp(weaponLevel, 0, static_cast<int>(weapons.size()) - 1);
  if (goldenWeaponEnabled_) return;  // taken in hand when the buff ends
  if (PlayerWeapon* next = weapons[static_cast<size_t>(currentWeaponLevel_)].Get()) ChangeWeaponTo(*next);
}

void PlayerAttackController::ChangeWeaponTo(PlayerWeapon& nextWeapon) {
  // Picking the weapon already in hand must not switch it off in the middle of a swing.
  if (currentWeapon_.Get() == &nextWeapon) return;
  if (PlayerWeapon* old = currentWeapon_.Get()) {
    old->Disable();
    old->GetObject().SetActive(false);
  }
  currentWeapon_ = nextWeapon;
  nextWeapon.GetObject().SetActive(true);
  if (PlayerAnimationCallback* callback = playerAnimationCallback.Get()) callback->SetWeapon(nextWeapon);
  // A change in mid-attack keeps swinging; its harvester needs its hits for the swings to come.
  if (isAttacking_)
    if (PlayerHarvester* h = nextWeapon.Harvester()) h->InitCount();
}

bool PlayerAttackController::ScanTarget() {
  PlayerWeapon* weapon = currentWeapon_.Get();
  IAttackScanner* scanner = weapon ? weapon->AttackScanner() : nullptr;
  return scanner && scanner->Scan();
}

void PlayerAttackController::Update() {
  if (isAttacking_) {
    // The end of a swing is a clip event; should it never come, the swing ends all the same.
    sinceSwingStart_ += engine::Time::Delta();
    // With swingSeconds 0.6 and attack speed 1.5 a swing counts as 0.4 seconds, so this ends it
    // after 0.6. OnAttackEnd sets the timer back to zero, which starts the wait for the next
    // swing.
    if (sinceSwingStart_ > SwingLength() * SWING_FALLBACK_FACTOR) OnAttackEnd();
    return;
  }
  if (!isLock_ && ScanTarget()) EnableAttack();
}

float PlayerAttackController::SwingLength() const {
  PlayerWeapon* weapon = currentWeapon_.Get();
  // The floor keeps the division finite: at speed 0 a swing of 0.6 seconds counts as 6.
  float speed = weapon ? std::max(weapon->AttackSpeed(), 0.1f) : 1;
  return swingSeconds / speed;
}

void PlayerAttackController::EnableAttack() {
  if (isAttacking_) return;
  PlayerWeapon* weapon = currentWeapon_.Get();
  isAttacking_ = true;
  sinceSwingStart_ = 0;
  PlayerMeshControl* mesh = playerMeshControl.Get();
  if (mesh) mesh->SetBool("isAttacking", true);
  if (weapon) {
    if (PlayerHarvester* h = weapon->Harvester()) h->InitCount();
    weapon->Enable();
    if (mesh) mesh->SetFloat("attackSpeed", weapon->AttackSpeed());
  }
  // Listens only while the loop runs. The id is kept so that DisableAttack can remove the
  // listener; otherwise each new start would add one more.
  if (PlayerAnimationCallback* callback = playerAnimationCallback.Get())
    attackEndListener_ = callback->OnAttackAnimationDone.Add(*this, [this] { OnAttackEnd(); });
  // A fade left by the last stop would go on pulling the attack layer's weight towards 0 during
  // this swing.
  layerWeightTween_.Kill();
  if (mesh) {
    mesh->SetLayerWeight(ATTACK_LAYER, 1);
    mesh->SetLayerWeight(LEAN_LAYER, LEAN_WEIGHT);
  }
  OnStartAttack.OnNext();
}

void PlayerAttackController::OnAttackEnd() {
  sinceSwingStart_ = 0;
  // The loop can go on without passing through EnableAttack again, so the harvester is reset here
  // for the next swing.
  if (PlayerWeapon* weapon = currentWeapon_.Get())
    if (PlayerHarvester* h = weapon->Harvester()) h->InitCount();
  if (!ScanTarget()) DisableAttack();
}

void PlayerAttackController::DisableAttack() {
  if (!isAttacking_) return;
  isAttacking_ = false;
  PlayerMeshControl* mesh = playerMeshControl.Get();
  if (mesh) mesh->SetBool("isAttacking", false);
  if (attackEndListener_) {
    if (PlayerAnimationCallback* callback = playerAnimationCallback.Get())
      callback->OnAttackAnimationDone.Remove(*attackEndListener_);
    attackEndListener_.reset();
  }
  if (PlayerWeapon* weapon = currentWeapon_.Get()) weapon->Disable();
  // The loop can stop before the clip reaches its own event, so EndAttacking is called directly.
  if (PlayerAnimationCallback* callback = playerAnimationCallback.Get()) callback->EndAttacking();
  layerWeightTween_.Kill();
  if (mesh) {
    engine::Animator* basic = mesh->BasicAnimator();
    float from = basic ? basic->LayerWeight(ATTACK_LAYER) : 1;
    layerWeightTween_ = engine::Tween::Float(*this, from, 0, LAYER_FADE_SECONDS, [this](float w) {
      if (PlayerMeshControl* m = playerMeshControl.Get()) m->SetLayerWeight(ATTACK_LAYER, w);
    });
    mesh->SetLayerWeight(LEAN_LAYER, 0);
  }
  OnStopAttack.OnNext();
}

void PlayerAttackController::LockAttack() {
  isLock_ = true;
  // With a target still in reach this leaves the loop running, hence the DisableAttack that
  // follows; if the loop has already stopped, that call returns at once.
  OnAttackEnd();
  DisableAttack();
}

}  // namespace tollmere
