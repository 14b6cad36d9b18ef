#include "game/player/player_weapon.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/player/attack_scanners.h"

namespace tollmere {

void PlayerWeapon::Awake() { Prepare(); }

// Out of sight and harmless until first used; done at the first of waking or use, since a weapon not in hand
// has never been active.
void PlayerWeapon::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  if (weaponTransform) weaponTransform->SetLocalScale(glm::vec3(0));
  isEnabled_ = false;
  SetCollider(false);
}

IAttackScanner* PlayerWeapon::AttackScanner() { return GetObject().Get<IAttackScanner>(); }

void PlayerWeapon::SetCollider(bool on) {
  if (collider) collider->SetEnabled(on);
}

void PlayerWeapon::Enable() {
  Prepare();
  if (isEnabled_) return;
  SetCollider(false);  // only the swing switches it on
  isEnabled_ = true;
  tween_.Kill();
  if (weaponTransform) tween_ = engine::Tween::Scale(*weaponTransform, 1, SHOW_SECONDS).Ease(engine::Ease::OutBack);
}

void PlayerWeapon::Disable() {
  Prepare();
  if (!isEnabled_) return;
  SetCollider(false);
  isEnabled_ = false;
  tween_.Kill();
  if (weaponTransform) tween_ = engine::Tween::Scale(*weaponTransform, 0, HIDE_SECONDS).Ease(engine::Ease::OutQuad);
}

void PlayerWeaponEffects::Start() { Apply(weapon && weapon->IsEnabled()); }

void PlayerWeaponEffects::Update() {
  bool on = weapon && weapon->IsEnabled();
  if (!known_ || on != shown_) Apply(on);
}

void PlayerWeaponEffects::Apply(bool on) {
  known_ = true;
  shown_ = on;
  for (auto& fx : effectList)
    if (engine::ParticleSystem* p = fx.Get()) on ? p->Play() : p->Stop();
  for (auto& trail : trailRenderers)
    if (engine::TrailRenderer* t = trail.Get()) t->emitting = on;
}

}  // namespace tollmere
