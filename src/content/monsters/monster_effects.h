#pragma once
// What a monster fight sounds and looks like: a squelch of hot rock at each blow, a snap at each strike, a hiss
// and a burst of lava at the fall, and a rumble of glowing stones when a zone breaks open. Registered with the
// game's other sounds and effects at start, by ids of their own.
#include "engine/audio/recipe.h"
#include "engine/core/resources.h"
#include "engine/render/particle_system.h"

namespace content {

namespace MonsterFx {
inline constexpr int EMBERS = 51;      // sparks knocked out of a hit monster
inline constexpr int LAVA_BURST = 52;  // a fallen monster bursts into lava drops
inline constexpr int ERUPTION = 53;    // a zone breaks open
}  // namespace MonsterFx

namespace MonsterSfx {
inline constexpr int HIT = 51, STRIKE = 52, FALL = 53, ERUPTION = 54;
}  // namespace MonsterSfx

engine::SoundRecipe MonsterSoundRecipe(int sfxId);  // an empty recipe for an id that is not a monster's
engine::ParticleSettings MonsterEffect(int fxId);

void RegisterMonsterEffects(engine::Resources& resources);

}  // namespace content
