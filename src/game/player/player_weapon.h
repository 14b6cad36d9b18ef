#pragma once
// A weapon in the character's hand (an axe of its level, the golden axe, the fishing rod): shown while it is
// used, with its hit collider, its harvester, its swing sound and its reach; and the glow and trail it leaves.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/events.h"

namespace engine {
class Collider;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace tollmere {

class IAttackScanner;
class PlayerHarvester;

class PlayerWeapon : public engine::Component {
 public:
  static constexpr float SHOW_SECONDS = 0.5f, HIDE_SECONDS = 0.35f;

  engine::Ref<engine::Collider> collider;  // only the swing switches it on
  engine::Ref<PlayerHarvester> harvester;
  int attackSFXId = Events::NO_SOUND;
  engine::Ref<engine::Object> weaponTransform;  // the visible weapon
  float attackSpeed = 1;

  // On this object; none for a weapon that is only shown (the rod).
  IAttackScanner* AttackScanner();
  PlayerHarvester* Harvester() const { return harvester.Get(); }
  float AttackSpeed() const { return attackSpeed; }
  bool IsEnabled() const { return isEnabled_; }
  void Enable();
  void Disable();

  void Awake() override;

 private:
  void Prepare();
  void SetCollider(bool on);
  engine::Tween tween_;
  bool isEnabled_ = false;
  bool prepared_ = false;
};

// Plays the weapon's glow and lays its trail while it is out.
class PlayerWeaponEffects : public engine::Component {
 public:
  engine::Ref<PlayerWeapon> weapon;
  std::vector<engine::Ref<engine::ParticleSystem>> effectList;
  std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;

  void Start() override;
  void Update() override;

 private:
  void Apply(bool on);
  bool shown_ = false, known_ = false;
};

}  // namespace tollmere
