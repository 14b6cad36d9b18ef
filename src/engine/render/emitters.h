#pragma once
// The game's stock effects, as settings to start a particle system from and adjust.
#include "engine/render/particle_system.h"

namespace engine::Emitters {

ParticleSettings Hearts();    // a few hearts rising and fading: a happy worker, a fed pet
ParticleSettings Sparkles();  // a burst of glints: a level-up, a reward
ParticleSettings Smoke();     // soft grey puffs that rise and spread: the grill, a landing
ParticleSettings Leaves();    // leaves shaken loose and falling: a harvested tree
ParticleSettings Splash();    // drops thrown up and falling back: the pond, a catch
ParticleSettings Fire();      // flames licking upwards: the grill, a breath

}  // namespace engine::Emitters
