#include "content/sounds/sound_bank.h"

#include <string>

#include "content/sounds/recipes.h"
#include "content/sounds/songs.h"
#include "engine/audio/synth.h"

namespace content {

engine::SoundClip SoundBank::Get(Sound sound) {
  return cache_.Get(Name(sound), [sound] { return engine::Render(RecipeOf(sound)); });
}

engine::SoundClip SoundBank::Get(Music music) {
  return cache_.Get(std::string("music/") + std::string(Name(music)), [music] { return engine::Render(SongOf(music)); });
}

}  // namespace content
