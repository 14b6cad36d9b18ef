#pragma once
// How a weapon knows a target is within reach: a sphere about the character, or a fan of rays in front of it.
// Targets are what stands on the prey, treasure-box and creature layers, or any living harvestable but the
// character itself.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace tollmere {

class IAttackScanner {
 public:
  virtual ~IAttackScanner() = default;
  virtual bool Scan() = 0;
};

namespace AttackTargets {
uint32_t Layers();  // "Prey", "TreasureBox" and "Creature"
// Whether a collider the scan met is worth a swing: a target layer, or a living harvestable not on `self`.
bool Counts(const engine::Collider& collider, const engine::Object* self);
}  // namespace AttackTargets

class SphereAttackScanner : public engine::Component, public IAttackScanner {
 public:
  engine::Ref<engine::Object> characterTransform;
  float radius = 1.5f;
  bool Scan() override;
};

class RadialAttackScanner : public engine::Component, public IAttackScanner {
 public:
  static constexpr float EYE_HEIGHT = 1, STEP_BACK = 0.2f;
  engine::Ref<engine::Object> characterTransform;
  float scanningAngleRange = 40;    // degrees across the fan
  float scanningDistanceRange = 2;  // length of each ray
  int resolution = 5;               // rays; fewer than 2 casts the middle one only
  bool Scan() override;
  // The ray of index i: straight ahead first, then alternately left and right, further out each pair.
  static float RayAngle(int i, float angleRange, int resolution);
};

}  // namespace tollmere
