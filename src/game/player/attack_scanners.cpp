/*
 * Answers whether a target is in reach by asking physics for colliders and passing each to one
 * shared test, stopping at the first that counts. Both scanners measure from characterTransform,
 * or from their own object when it is unset.
 */
#include "game/player/attack_scanners.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player_harvester.h"

namespace tollmere {

uint32_t AttackTargets::Layers() { return engine::Layers::Mask({"Prey", "TreasureBox", "Creature"}); }

bool AttackTargets::Counts(const engine::Collider& collider, const engine::Object* self) {
  auto& c = const_cast<engine::Collider&>(collider);
  for (const engine::Object* o = &c.GetObject(); o; o = o->Parent())
    if (o == self) return false;  // never the character's own body, reach or health
  // On a target layer the collider counts without a check that it is alive; other layers need a
  // living harvestable.
  if (Layers() & (1u << c.GetObject().Layer())) return true;
  IHarvestable* target = HarvestableOf(c, self);
  return target && target->IsAlive();
}

bool SphereAttackScanner::Scan() {
  engine::Object& character = characterTransform ? *characterTransform : GetObject();
  for (engine::Collider* c : engine::PhysicsWorld::Current().OverlapSphere(character.Position(), radius))
    if (c && AttackTargets::Counts(*c, &character)) return true;
  return false;
}

// For 40 degrees and 5 rays the step is 10, giving 0, -10, 10, -20, 20. Fewer than 2 rays would
// divide by zero or less.
float RadialAttackScanner::RayAngle(int i, float angleRange, int resolution) {
  if (resolution < 2) return 0;
  int k = i % 2 == 0 ? i / 2 : -(i / 2) - 1;
  return angleRange / static_cast<float>(resolution - 1) * static_cast<float>(k);
}

bool RadialAttackScanner::Scan() {
  engine::Object& character = characterTransform ? *characterTransform : GetObject();
  glm::vec3 forward = character.Forward();
  forward.y = 0;
  if (glm::dot(forward, forward) < 1e-8f) return false;  // facing straight up or down: nothing ahead
  forward = glm::normalize(forward);
  // Starting 0.2 behind the character lets the rays meet a target pressed against it; a length of
  // 2 thus reaches 1.8 ahead.
  glm::vec3 origin = character.Position() + glm::vec3(0, EYE_HEIGHT, 0) - STEP_BACK * forward;
  int rays = std::max(resolution, 1);
  auto& physics = engine::PhysicsWorld::Current();
  for (int i = 0; i < rays; i++) {
    // Positive yaw turns clockwise seen from above, to the right.
    glm::quat turn = glm::angleAxis(glm::radians(RayAngle(i, scanningAngleRange, resolution)), glm::vec3(0, 1, 0));
    // All hits are looked at, since the character's own body may be the first.
    for (const engine::RaycastHit& hit : physics.RaycastAll(origin, turn * forward, scanningDistanceRange))
      if (hit.collider && AttackTargets::Counts(*hit.collider, &character)) return true;
  }
  return false;
}

}  // namespace tollmere
