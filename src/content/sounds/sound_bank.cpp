/*
 * Renders recipes and songs into clips kept in one cache under string keys, on demand in Get or
 * beforehand on a worker. The worker only fills a list; TakeAhead moves it into the cache on the
 * caller's thread.
 */
#include "content/sounds/sound_bank.h"

#include "content/sounds/recipes.h"
#include "content/sounds/songs.h"
#include "engine/audio/synth.h"

namespace content {
namespace {

std::string KeyOf(Sound sound) { return std::string(Name(sound)); }
// The prefix keeps a song and a sound of the same name apart in the shared cache.
std::string KeyOf(Music music) { return std::string("music/") + std::string(Name(music)); }

}  // namespace

SoundBank::~SoundBank() {
  if (ahead_.valid()) ahead_.wait();
}

void SoundBank::RenderAhead(std::vector<Sound> sounds, std::vector<Music> songs) {
  TakeAhead();
  // The recipes are plain data and the synthesiser keeps no state, so the worker shares nothing with the game.
  ahead_ = std::async(std::launch::async, [sounds = std::move(sounds), songs = std::move(songs)] {
    Rendered out;
    for (Sound s : sounds) out.emplace_back(KeyOf(s), engine::Render(RecipeOf(s)));
    for (Music m : songs) out.emplace_back(KeyOf(m), engine::Render(SongOf(m)));
    return out;
  });
}

void SoundBank::TakeAhead() {
  if (!ahead_.valid()) return;
  // get() waits for the worker and leaves ahead_ invalid, so a batch is taken once.
  for (auto& [key, buffer] : ahead_.get()) cache_.Get(key, [&buffer] { return std::move(buffer); });
}

engine::SoundClip SoundBank::Get(Sound sound) {
  TakeAhead();
  return cache_.Get(KeyOf(sound), [sound] { return engine::Render(RecipeOf(sound)); });
}

engine::SoundClip SoundBank::Get(Music music) {
  TakeAhead();
  return cache_.Get(KeyOf(music), [music] { return engine::Render(SongOf(music)); });
}

}  // namespace content
