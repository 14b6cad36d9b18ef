/*
 * Renders a recipe by adding its layers into one buffer, then applies the recipe's volume and
 * eases both ends. Within a layer each sample goes from wave to low pass, high pass, volume and
 * envelope. Phases and filters carry over from sample to sample, so samples must be made in order.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/envelope.h"
#include "engine/audio/filter.h"
#include "engine/audio/oscillator.h"

namespace engine {
namespace {
constexpr float DECLICK_SECONDS = 0.002f;  // the very ends are eased so a cut-off tail does not click
constexpr double TAU = 2 * std::numbers::pi;

float LayerSeconds(const SoundLayer& l, float hold) { return std::max(0.f, hold) + std::max(0.f, l.envelope.release); }

// Evenly in pitch: halfway through an octave sweep is a tritone up, not the arithmetic middle.
float Sweep(float from, float to, float t) {
  if (to <= 0 || from <= 0) return from;
  return from * std::pow(to / from, t);
}
}  // namespace

float Seconds(const SoundRecipe& recipe) {
  float end = 0;
  for (auto& l : recipe.layers) end = std::max(end, std::max(0.f, l.start) + LayerSeconds(l, l.hold));
  return end;
}

void RenderLayer(const SoundLayer& l, int sampleRate, Voicing voicing, std::vector<float>& out, size_t offset) {
  const float hold = voicing.hold >= 0 ? voicing.hold : l.hold;
  const float seconds = LayerSeconds(l, hold);
  const float rate = float(sampleRate);
  const size_t count = size_t(seconds * rate);
  const float pitch = l.tuned ? voicing.pitch : 1.f;
  if (out.size() < offset + count) out.resize(offset + count, 0.f);

  Noise noise(l.seed);
  LowPass low;
  HighPass high;
  // Noise phase starts at 1 so the very first sample draws a value.
  double phase = 0, modPhase = 0, noisePhase = 1;
  float noiseValue = 0;
  for (size_t i = 0; i < count; i++) {
    float t = float(i) / rate;
    float along = seconds > 0 ? t / seconds : 0.f;
    float hz = Sweep(l.frequency, l.frequencyEnd, along) * pitch;
    if (l.vibratoDepth != 0) hz *= std::exp2(l.vibratoDepth / 12.f * std::sin(float(TAU) * l.vibratoRate * t));

    float x;
    if (l.wave == Wave::Noise) {
      noisePhase += hz > 0 ? hz / rate : 1.0;
      if (noisePhase >= 1) {
        noisePhase -= std::floor(noisePhase);
        noiseValue = noise.Next();
      }
      x = noiseValue;
    } else {
      double bend = 0;
      if (l.fmDepth != 0) {
        // The depth is in radians but phase counts cycles, hence the division.
        bend = l.fmDepth * std::sin(TAU * modPhase) / TAU;
        modPhase += double(hz * l.fmRatio) / rate;
      }
      x = Oscillate(l.wave, phase + bend, l.duty);
      // Phase is accumulated, not computed as hz * t, so a changing frequency bends the wave
      // without jumps.
      phase += double(hz) / rate;
    }

    // With only an end given, the cutoff stays there throughout. The cap below keeps it under half
    // the sample rate: 21600 Hz at 48000.
    float cutoff = l.lowPassEnd > 0 ? Sweep(l.lowPass > 0 ? l.lowPass : l.lowPassEnd, l.lowPassEnd, along) : l.lowPass;
    x = high.Run(low.Run(x, std::min(cutoff, rate * 0.45f), rate), l.highPass, rate);

    float volume = l.volumeEnd >= 0 ? l.volume + (l.volumeEnd - l.volume) * along : l.volume;
    out[offset + i] += x * volume * Level(l.envelope, t, hold);
  }
}

SoundBuffer Render(const SoundRecipe& recipe, int sampleRate, Voicing voicing) {
  SoundBuffer buffer{.sampleRate = sampleRate};
  for (auto& l : recipe.layers) RenderLayer(l, sampleRate, voicing, buffer.samples, size_t(std::max(0.f, l.start) * float(sampleRate)));
  for (float& x : buffer.samples) x *= recipe.volume;
  // About 96 samples at 48000 Hz. Limiting it to half the buffer keeps the two ramps from
  // overlapping in a very short sound.
  const size_t edge = std::min(buffer.samples.size() / 2, size_t(DECLICK_SECONDS * float(sampleRate)));
  for (size_t i = 0; i < edge; i++) {
    float k = float(i) / float(edge);
    buffer.samples[i] *= k;
    buffer.samples[buffer.samples.size() - 1 - i] *= k;
  }
  return buffer;
}

SoundClip RenderClip(const SoundRecipe& recipe, int sampleRate) {
  return std::make_shared<const SoundBuffer>(Render(recipe, sampleRate));
}

}  // namespace engine
