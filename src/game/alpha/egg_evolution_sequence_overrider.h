#pragma once
// An alpha dragon still in its egg does not swell into its next level: it hatches. Its sound and sparks start
// the hatch clip and glow; once the clip has played, the shell bursts with its own sound and effect, and the
// evolution goes on to the swap.
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/eggs/egg_renderer.h"

namespace tollmere {

class EggEvolutionSequenceOverrider : public EvolutionSequenceOverrider {
 public:
  engine::Ref<engine::ParticleSystem> evolutionParticle;  // may be none
  engine::Ref<EggRenderer> eggRenderer;
  int fxId = -1;             // as the shell bursts
  int sfxId = 15;            // as the hatching starts
  int hatchedSFXID = 13;     // as the shell bursts
  engine::Ref<engine::Object> fxPoint;  // where both are heard and seen; the model itself when unset

  // Completes when the shell has burst.
  engine::Tween GetEvolutionSequence() override;

 private:
  glm::vec3 FxPosition();
};

}  // namespace tollmere
