#pragma once
// Rendered sounds by name: each recipe is rendered the first time it is asked for and shared after.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/sound_buffer.h"

namespace engine {

class SoundCache {
 public:
  using Maker = std::function<SoundBuffer()>;
  SoundClip Get(std::string_view name, const Maker& make);
  bool Has(std::string_view name) const;
  size_t Count() const { return clips_.size(); }

 private:
  std::unordered_map<std::string, SoundClip> clips_;
};

}  // namespace engine
