#pragma once
// The game's sounds and music, rendered from their recipes the first time each is asked for, or ahead of time on a
// worker thread so that start-up does not wait for them.
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "content/sounds/sound.h"
#include "engine/audio/sound_cache.h"

namespace content {

class SoundBank {
 public:
  SoundBank() = default;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;
  ~SoundBank();  // waits for the worker, if it is still rendering

  // Starts rendering these on a worker. Get then takes them from it, waiting only if the worker has not finished.
  void RenderAhead(std::vector<Sound> sounds, std::vector<Music> songs);

  engine::SoundClip Get(Sound sound);
  engine::SoundClip Get(Music music);

 private:
  using Rendered = std::vector<std::pair<std::string, engine::SoundBuffer>>;
  void TakeAhead();

  engine::SoundCache cache_;
  std::future<Rendered> ahead_;
};

}  // namespace content
