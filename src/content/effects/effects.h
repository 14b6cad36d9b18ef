#pragma once
// The game's effects, sounds and music as resources, by the ids the rules ask for: effect templates under
// "FXPrefabs/", sounds under "SFXObjects/" and music under "BGMObjects/", with the pooled sources beside them.
#include "engine/core/resources.h"

namespace content {

// Effect ids.
namespace Fx {
inline constexpr int HEARTS = 1;    // a happy dragon, a fed pet
inline constexpr int SPARKLES = 2;  // something appears
inline constexpr int LEAVES = 3;    // a tree is hit
inline constexpr int SMOKE = 4;     // a creature goes up in a puff
inline constexpr int SPLASH = 5;    // a fish leaves the water
inline constexpr int COINS = 6;     // a purchase, a reward
inline constexpr int REVEAL = 11;   // a work place is revealed
inline constexpr int LEVEL_UP = 13; // a worker or transporter levels up
inline constexpr int PLAYER_HIT = 21;  // the player is struck
inline constexpr int GRILL_FIRE = 31;  // flames under goods on a grill
inline constexpr int FROST = 32;       // icy glints over goods in a freezer
}  // namespace Fx

// Sound ids.
namespace Sfx {
inline constexpr int COLLECT = 0, PAY = 1, LEVEL_UP = 2, APPEAR = 3, COIN = 4, CHOP = 5, PIG_HIT = 6,
                     PIG_SQUEAL = 7, SPLASH = 8, REEL = 9, FOOTSTEP = 10, ERROR = 11, UNLOCK = 12, EVOLVE = 13,
                     CONFETTI = 14, HATCHING = 15, WHOOSH = 16, INVASION = 17, BUTTON = 18, SUPPLY_DRAGON = 19;
inline constexpr int ALPHA_ROAR = 22;  // the alpha dragon roars in its new size
inline constexpr int SIZZLE = 31;      // meat on a grill
inline constexpr int FREEZE = 32;      // fish freezing hard
}  // namespace Sfx

// Music ids.
namespace Bgm {
inline constexpr int WORLD = 0, INVASION = 1, VICTORY = 2;
}  // namespace Bgm

void RegisterEffects(engine::Resources& resources);
// The sounds and music are registered at once, silent, while the sound bank renders them on a worker; FillSounds
// gives each its clip, waiting for the worker if it has not finished. Start-up fills them before the first
// island is built, behind the loading screen.
void RegisterSounds(engine::Resources& resources);
void FillSounds();

}  // namespace content
