/*
 * Names a sound or piece of music by using its enum value as an index into a table of strings.
 */
#include "content/sounds/sound.h"

#include <array>

namespace content {

std::string_view Name(Sound sound) {
  // Position is the link to the enum, so a sound inserted mid-list needs its name at the same
  // place.
  static constexpr std::array<std::string_view, size_t(Sound::Count)> NAMES{
      "tap",   "pop",    "collect",   "pay",   "coin",   "chop",  "pig_hit", "pig_squeal", "splash", "reel",
      "level_up", "roar", "egg_crack", "hatch", "whoosh", "footstep", "error", "unlock",   "sparkle", "sizzle", "freeze"};
  return size_t(sound) < NAMES.size() ? NAMES[size_t(sound)] : "none";
}

std::string_view Name(Music music) {
  static constexpr std::array<std::string_view, size_t(Music::Count)> NAMES{"island", "calm", "victory", "invasion"};
  return size_t(music) < NAMES.size() ? NAMES[size_t(music)] : "none";
}

}  // namespace content
