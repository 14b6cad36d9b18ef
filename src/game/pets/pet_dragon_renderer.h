#pragma once
// The visible model of a pet, made from the pet's template under the pet object. The template sets every field.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"

namespace engine {
class Animator;
class Object;
class ParticleSystem;
}  // namespace engine

namespace tollmere {

class AlignedStockLayout;

class PetDragonRenderer : public engine::Component {
 public:
  static constexpr const char* ATTACK = "attack";  // the animator trigger of a shot

  float attackTiming = 0.3f;                     // seconds from the start of the attack clip to the shot
  engine::Ref<AlignedStockLayout> stockLayout;   // where goods carried by the pet sit
  engine::Ref<engine::ParticleSystem> worryParticle;  // played while the player is down
  float previewHeight = 0;                       // lift of the model in the pet screen's preview
  float positionHeight = 0;                      // height of the model above the pet object
  engine::Ref<engine::Object> mouthPoint;        // where shots start; the pet object when unset
  engine::Ref<engine::Animator> animator;
  const engine::Template* projectilePrefab = nullptr;  // a template carrying a Projectile

  const engine::Template* ProjectilePrefab() const { return projectilePrefab; }
  void Attack();
};

}  // namespace tollmere
