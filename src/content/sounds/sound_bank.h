#pragma once
// The game's sounds and music, rendered from their recipes the first time each is asked for.
#include "content/sounds/sound.h"
#include "engine/audio/sound_cache.h"

namespace content {

class SoundBank {
 public:
  engine::SoundClip Get(Sound sound);
  engine::SoundClip Get(Music music);

 private:
  engine::SoundCache cache_;
};

}  // namespace content
