#pragma once
// The game's sounds and music, by what they are. Each has a recipe here; the game's numeric ids map onto these.
#include <string_view>

namespace content {

enum class Sound {
  Tap,        // a button
  Pop,        // something appears
  Collect,    // a good into the bag; comes in quick streams
  Pay,        // a good paid out or eaten
  Coin,
  Chop,       // an axe in a tree
  PigHit,
  PigSqueal,
  Splash,
  Reel,       // the fishing reel winding in
  LevelUp,
  Roar,       // the dragon's roar: big heart, small dragon
  EggCrack,
  Hatch,
  Whoosh,
  Footstep,
  Error,      // not allowed, or the bag is full
  Unlock,
  Sparkle,
  Sizzle,     // fat spitting on a grill
  Freeze,     // ice cracking shut
  Count
};

enum class Music {
  Island,   // the world's loop
  Calm,     // a quieter loop
  Victory,  // a short sting, played once
  Invasion, // tense and driving, while invaders are about
  Count
};

// Lower-case names, for files and logs.
std::string_view Name(Sound sound);
std::string_view Name(Music music);

}  // namespace content
