#pragma once
// The character attacks by itself: whenever a target is within the weapon's reach the swing loop starts, and it
// swings again at the end of each swing for as long as one is still there. The weapon in hand follows the
// weapon level, or is the golden axe while that buff is on.
#include <optional>
#include <vector>

#include "engine/animation/listeners.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/container.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "game/held_buffs/player_buff_controllers.h"

namespace tollmere {

class PlayerAnimationCallback;
class PlayerMeshControl;
class PlayerWeapon;

class PlayerAttackController : public engine::Component, public engine::Injectable<PlayerAttackController> {
 public:
  static constexpr int ATTACK_LAYER = 1, LEAN_LAYER = 2;
  static constexpr float LEAN_WEIGHT = 0.3f, LAYER_FADE_SECONDS = 0.5f;
  static constexpr float GOLDEN_FX_DELAY = 0.5f, GOLDEN_FX_HEIGHT = 0.5f;
  // A swing whose end never comes is ended after this many of its own lengths, so the loop cannot hang.
  static constexpr float SWING_FALLBACK_FACTOR = 1.5f;

  engine::Subject<> OnStartAttack;
  engine::Subject<> OnStopAttack;

  engine::Ref<PlayerMeshControl> playerMeshControl;
  engine::Ref<PlayerAnimationCallback> playerAnimationCallback;
  std::vector<engine::Ref<PlayerWeapon>> weapons;  // by weapon level, level 0 first
  engine::Ref<PlayerWeapon> goldenWeapon;
  int goldenFXId = 0;
  float swingSeconds = 0.6f;  // one swing at attack speed 1: how long the fallback waits

  void Inject(GoldenAxeController* goldenAxeController);
  void SelectWeapon(int weaponLevel);
  void ChangeWeaponTo(PlayerWeapon& nextWeapon);
  void EnableAttack();
  void DisableAttack();
  void OnAttackEnd();
  bool ScanTarget();
  void LockAttack();
  void UnlockAttack() { isLock_ = false; }

  bool IsAttacking() const { return isAttacking_; }
  bool IsLocked() const { return isLock_; }
  bool GoldenWeaponEnabled() const { return goldenWeaponEnabled_; }
  PlayerWeapon* CurrentWeapon() const { return currentWeapon_.Get(); }
  int CurrentWeaponLevel() const { return currentWeaponLevel_; }

  void Update() override;

 private:
  void SetGolden(bool on);
  float SwingLength() const;

  bool isAttacking_ = false;
  engine::Tween layerWeightTween_;
  engine::Ref<PlayerWeapon> currentWeapon_;
  int currentWeaponLevel_ = 0;
  bool goldenWeaponEnabled_ = false;
  bool isLock_ = false;
  std::optional<engine::Listeners<>::Id> attackEndListener_;
  float sinceSwingStart_ = 0;
  engine::Tween goldenFxDelay_;
};

}  // namespace tollmere
