#pragma once
// The body of the fruit farm's and the pig barn's workers: it turns to its target, plays its fire clip and, at the
// clip's fire event, sends a projectile. The projectile grows with the attack-speed level and glows while buffed.
#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "game/workers/worker_dragon_status.h"
#include "game/workplaces/grill.h"
#include "game/workplaces/harvest_task_work_place.h"
#include "game/workplaces/pond.h"

namespace tollmere {

class Projectile;
class WorkerDragon;
class WorkerDragonRenderer;

class ShooterDragon : public engine::Component, public IBuffableDragon, public IHarvestShooter {
 public:
  static constexpr const char* FIRE_ONCE = "fireOnce";
  static constexpr float TURN_SECONDS = .15f;
  static constexpr float AIM_HEIGHT = 1.5f;  // shots land this far above the target's feet
  static constexpr int POOL_REFILL_BELOW = 7, POOL_REFILL = 2;
  // A fire clip whose event never comes would hold the shot for ever: it leaves after this anyway.
  static constexpr float FIRE_EVENT_TIMEOUT = 1.5f;

  // Set on the scene object.
  engine::Ref<WorkerDragon> workerDragon;
  std::vector<const engine::Template*> projectilePrefabs;  // one per attack-speed level from level 0
  engine::Ref<WorkerDragonRenderer> renderer;
  const engine::Template* buffProjectilePrefab = nullptr;
  int fireSFXId = -1;

  // Starts a shot and returns its projectile before it flies; null without a template.
  Projectile* Fire(engine::Object& target);
  void OnBuff() override { _isBuff = true; }
  void OffBuff() override { _isBuff = false; }
  bool IsBuffed() const { return _isBuff; }
  const engine::Template* CurrentPrefab() const { return _projectilePrefab; }

  engine::Component& ShooterComponent() override { return *this; }
  float AttackInterval() const override;
  void Fire(engine::Object& target, std::function<void()> landed) override;

  void Start() override;
  void ChoosePrefab();

 private:
  engine::Routine Launch(engine::Ref<Projectile> shot, engine::Ref<engine::Object> target, glm::vec3 remembered);

  const engine::Template* _projectilePrefab = nullptr;
  bool _isBuff = false;
  bool subscribed_ = false;
};

// The grill's worker: it breathes fire on the goods at its fire points.
class FireDragon : public engine::Component, public IBuffableDragon, public IGrillBreather {
 public:
  static constexpr const char* IS_FIRING = "isFiring";

  // Set on the scene object.
  std::vector<engine::Ref<engine::Object>> firePoints;  // where grilled goods are placed
  int targetMax = 1;                                    // how many goods it grills at once
  engine::Ref<engine::Animator> dragonAnimator;
  engine::Ref<engine::ParticleSystem> fireBreathParticle, fireOnTargetParticle, buffBreathParticle;
  int breathSFXId = -1;

  engine::Ref<WorkerDragon> workerDragon;

  void StartFiring() override;
  void StopFiring() override;
  engine::Component& BreatherComponent() override { return *this; }
  float AttackInterval() const override;
  std::vector<engine::Object*> FirePoints() override;
  int TargetMax() const override { return targetMax; }
  void OnBuff() override;
  void OffBuff() override;
  bool IsBuffed() const { return _isBuff; }

 private:
  bool _isBuff = false;
};

// The pond's worker: it breathes water on the pond while it fishes.
class PondDragon : public engine::Component, public IBuffableDragon, public IPondFisher {
 public:
  static constexpr const char* IS_FIRING = "isFiring";

  // Set on the scene object.
  engine::Ref<engine::ParticleSystem> waterBreathParticle, buffBreathParticle;
  engine::Ref<engine::Animator> animator;
  int breathSFXId = -1;

  engine::Ref<WorkerDragon> workerDragon;

  void StartWaterBreath() override;
  void StopWaterBreath() override;
  engine::Component& FisherComponent() override { return *this; }
  float AttackInterval() const override;
  void OnBuff() override;
  void OffBuff() override;
  bool IsBuffed() const { return _isBuff; }

 private:
  bool _isBuff = false;
};

}  // namespace tollmere
