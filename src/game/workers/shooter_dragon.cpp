/*
 * Holds the firing side of three worker bodies. ShooterDragon picks a projectile by level, spawns
 * it inactive and leaves it to the Launch routine to release it at the animation's fire event; the
 * projectile's hit then calls back to whoever ordered the shot. FireDragon and PondDragon use no
 * projectiles: they switch an animator flag and particle systems, with _isBuff choosing the
 * breath. All three take their attack interval from the linked WorkerDragon, or 1 without one.
 */
#include "game/workers/shooter_dragon.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/workers/projectile.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_renderer.h"

namespace tollmere {

void ShooterDragon::Start() {
  // The worker's first status can be loaded before this starts: choose now as well.
  ChoosePrefab();
  if (WorkerDragon* worker = workerDragon.Get(); worker && !subscribed_) {
    // Keeps a repeated Start from subscribing twice.
    subscribed_ = true;
    worker->OnStatusChange().Subscribe(*this, [this] { ChoosePrefab(); });
  }
}

void ShooterDragon::ChoosePrefab() {
  if (projectilePrefabs.empty()) return;
  int level = workerDragon ? workerDragon->GetAttackSpeedLevel() : 0;
  // Levels beyond the list use its last template: with three templates, level 5 gives index 2.
  level = std::clamp(level, 0, int(projectilePrefabs.size()) - 1);
  _projectilePrefab = projectilePrefabs[size_t(level)];
  if (_projectilePrefab && ObjectPool::CountPooled(*_projectilePrefab) <= POOL_REFILL_BELOW)
    ObjectPool::CreatePool(*_projectilePrefab, POOL_REFILL);
}

float ShooterDragon::AttackInterval() const { return workerDragon ? workerDragon->GetAttackCooldown() : 1; }

Projectile* ShooterDragon::Fire(engine::Object& target) {
  if (!_projectilePrefab) ChoosePrefab();
  // While buffed, the buff template replaces the one chosen by level; if none is set, the level's
  // template stays in use.
  const engine::Template* prefab = _isBuff && buffProjectilePrefab ? buffProjectilePrefab : _projectilePrefab;
  if (!prefab) {
    engine::Log::Error("Shooter dragon {} has no projectile", GetObject().Name());
    return nullptr;
  }
  WorkerDragonRenderer* look = renderer.Get();
  engine::Animator* animator = look ? look->animator.Get() : nullptr;
  if (animator) {
    animator->SetTrigger(FIRE_ONCE);
    engine::Object& model = animator->GetObject();
    glm::vec3 to = target.Position() - model.Position();
    // The yaw is measured from +z toward +x, so a target straight along +x gives 90 degrees. A
    // target directly above or below has no heading, and the turn is skipped.
    if (to.x * to.x + to.z * to.z > 1e-6f)
      engine::Tween::Rotate(model, {0, glm::degrees(std::atan2(to.x, to.z)), 0}, TURN_SECONDS);
  }
  engine::Object* from = look && look->firingPoint ? look->firingPoint.Get() : &GetObject();
  Projectile* shot = ObjectPool::Spawn<Projectile>(*prefab, nullptr, from->Position(), glm::quat(1, 0, 0, 0));
  if (!shot) {
    engine::Log::Error("Shooter dragon {}: its projectile template makes no projectile", GetObject().Name());
    return nullptr;
  }
  // Kept out of sight during the wind-up; Launch shows it when it leaves.
  shot->GetObject().SetActive(false);
  // The target's position is passed along as well, so the shot still has a place to go if the
  // target disappears during the wait.
  StartRoutine(Launch(engine::Ref<Projectile>(*shot), engine::Ref<engine::Object>(target), target.Position()));
  return shot;
}

engine::Routine ShooterDragon::Launch(engine::Ref<Projectile> shot, engine::Ref<engine::Object> target,
                                      glm::vec3 remembered) {
  auto fired = std::make_shared<bool>(false);
  // Ends with the routine and takes the subscription with it, so a fire event after the timeout no
  // longer reaches this shot.
  engine::Lifetime waiting;
  WorkerDragonRenderer* look = renderer.Get();
  if (look && look->animationCallback)
    look->animationCallback->OnFireProjectile().First().Subscribe(waiting, [fired] { *fired = true; });
  float waited = 0;
  // Without a renderer or an animation callback nothing sets the flag, and the shot leaves after
  // the full 1.5 seconds.
  while (!*fired && waited < FIRE_EVENT_TIMEOUT) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
  }
  Projectile* projectile = shot.Get();
  if (!projectile) co_return;
  glm::vec3 at = (target ? target->Position() : remembered) + glm::vec3(0, AIM_HEIGHT, 0);
  // The model may have turned since the spawn, so the firing point is read again. This must come
  // before FireTo, which works out the flight time from the current position.
  if (look && look->firingPoint) projectile->GetObject().SetPosition(look->firingPoint->Position());
  projectile->GetObject().SetActive(true);
  if (fireSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(fireSFXId, GetObject().Position()));
  projectile->FireTo(at);
}

void ShooterDragon::Fire(engine::Object& target, std::function<void()> landed) {
  Projectile* shot = Fire(target);
  if (!shot) {
    if (landed) landed();  // no shot to wait for: the harvest must still count the blow
    return;
  }
  // Projectiles are pooled and signal again on later flights; First keeps this callback from
  // running for those hits too.
  shot->OnHit().First().Subscribe(*this, [landed = std::move(landed)] {
    if (landed) landed();
  });
}

namespace {
// A negative id, the default of the sound fields, means silence.
void PlaySound(int id, engine::Component& at) {
  if (id >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(id, at.GetObject().Position()));
}
bool IsPlaying(const engine::Ref<engine::ParticleSystem>& p) { return p && p->Playing(); }
void Play(const engine::Ref<engine::ParticleSystem>& p) {
  if (p) p->Play();
}
void Stop(const engine::Ref<engine::ParticleSystem>& p) {
  if (p) p->Stop();
}
}  // namespace

float FireDragon::AttackInterval() const { return workerDragon ? workerDragon->GetAttackCooldown() : 1; }

// Empty references are left out, so the result can be shorter than firePoints and its indexes need
// not match.
std::vector<engine::Object*> FireDragon::FirePoints() {
  std::vector<engine::Object*> points;
  for (auto& p : firePoints)
    if (p) points.push_back(p.Get());
  return points;
}

float PondDragon::AttackInterval() const { return workerDragon ? workerDragon->GetAttackCooldown() : 1; }

void FireDragon::StartFiring() {
  if (dragonAnimator) dragonAnimator->SetBool(IS_FIRING, true);
  Play(fireOnTargetParticle);
  Play(_isBuff ? buffBreathParticle : fireBreathParticle);
  PlaySound(breathSFXId, *this);
}

// Both breaths are stopped, whichever of them the buff had selected.
void FireDragon::StopFiring() {
  if (dragonAnimator) dragonAnimator->SetBool(IS_FIRING, false);
  Stop(fireOnTargetParticle);
  Stop(fireBreathParticle);
  Stop(buffBreathParticle);
}

void FireDragon::OnBuff() {
  _isBuff = true;
  // Only a running breath is swapped. Otherwise the flag alone changes, and the next StartFiring
  // chooses by it.
  if (IsPlaying(fireBreathParticle)) {
    Play(buffBreathParticle);
    Stop(fireBreathParticle);
  }
}

void FireDragon::OffBuff() {
  _isBuff = false;
  // Tested before the buff breath is stopped, since its playing is the sign that the dragon is
  // firing.
  if (IsPlaying(buffBreathParticle)) Play(fireBreathParticle);
  Stop(buffBreathParticle);
}

void PondDragon::StartWaterBreath() {
  Play(_isBuff ? buffBreathParticle : waterBreathParticle);
  if (animator) animator->SetBool(IS_FIRING, true);
  PlaySound(breathSFXId, *this);
}

void PondDragon::StopWaterBreath() {
  Stop(waterBreathParticle);
  Stop(buffBreathParticle);
  if (animator) animator->SetBool(IS_FIRING, false);
}

void PondDragon::OnBuff() {
  _isBuff = true;
  // The same handover as the grill worker's: a pond dragon that is not breathing stays quiet until
  // StartWaterBreath.
  if (IsPlaying(waterBreathParticle)) {
    Play(buffBreathParticle);
    Stop(waterBreathParticle);
  }
}

void PondDragon::OffBuff() {
  _isBuff = false;
  if (IsPlaying(buffBreathParticle)) Play(waterBreathParticle);
  Stop(buffBreathParticle);
}

}  // namespace tollmere
