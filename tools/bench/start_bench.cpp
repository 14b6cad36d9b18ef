// What start-up and each island's loading spend before the first picture: the land's distance map and mesh, and
// the game's sounds and songs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "content/island/island_layout.h"
#include "content/island/land.h"
#include "content/sounds/recipes.h"
#include "content/sounds/songs.h"
#include "engine/audio/synth.h"

namespace {

// The land of island N as its layout file lays it out.
void BM_BuildLand(benchmark::State& state) {
  auto read = content::ReadIslandLayout(fmt::format("{}/Scenes/World{:03}.json", TOLLMERE_ASSETS, state.range(0)));
  if (!read.layout) {
    state.SkipWithError(read.error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(content::BuildLand(read.layout->land));
}
BENCHMARK(BM_BuildLand)->Arg(1)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond);

// Every sound and song the game plays, rendered one after the other.
void BM_RenderSounds(benchmark::State& state) {
  for (auto _ : state) {
    for (int s = 0; s < int(content::Sound::Count); s++)
      benchmark::DoNotOptimize(engine::Render(content::RecipeOf(content::Sound(s))));
    for (int m = 0; m < int(content::Music::Count); m++)
      benchmark::DoNotOptimize(engine::Render(content::SongOf(content::Music(m))));
  }
}
BENCHMARK(BM_RenderSounds)->Unit(benchmark::kMillisecond);

}  // namespace
