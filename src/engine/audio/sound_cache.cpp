/*
 * Looks a name up and, on a miss, runs the maker and keeps its clip; on a hit the maker passed is
 * ignored.
 */
#include "engine/audio/sound_cache.h"

namespace engine {

SoundClip SoundCache::Get(std::string_view name, const Maker& make) {
  auto found = clips_.find(std::string(name));
  if (found != clips_.end()) return found->second;
  auto clip = std::make_shared<const SoundBuffer>(make());
  clips_.emplace(std::string(name), clip);
  return clip;
}

bool SoundCache::Has(std::string_view name) const { return clips_.contains(std::string(name)); }

}  // namespace engine
