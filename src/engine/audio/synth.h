#pragma once
// The synthesiser: renders a recipe to a buffer.
#include "engine/audio/recipe.h"
#include "engine/audio/sound_buffer.h"

namespace engine {

inline constexpr int SYNTH_SAMPLE_RATE = 48000;

// `pitch` scales the frequencies of the tuned layers (an instrument playing a note); `hold`, when not negative,
// replaces every layer's hold (a note held for its length).
struct Voicing {
  float pitch = 1;
  float hold = -1;
};

SoundBuffer Render(const SoundRecipe& recipe, int sampleRate = SYNTH_SAMPLE_RATE, Voicing voicing = {});
SoundClip RenderClip(const SoundRecipe& recipe, int sampleRate = SYNTH_SAMPLE_RATE);

// Adds `layer` into `out` from sample `offset` on.
void RenderLayer(const SoundLayer& layer, int sampleRate, Voicing voicing, std::vector<float>& out, size_t offset);

}  // namespace engine
