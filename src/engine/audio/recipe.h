#pragma once
// A recipe for a sound made in code: layers of oscillators, each with its envelope, sweeps and filter, summed.
// The synthesiser renders a recipe to a buffer once; the game plays the buffer.
#include <cstdint>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay to the sustain level while held, then release. Seconds, and a level in [0, 1].
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;
};

struct SoundLayer {
  Wave wave = Wave::Sine;
  float frequency = 440;   // Hz at the start; noise picks a new value this often (0: every sample)
  float frequencyEnd = 0;  // Hz at the end, swept evenly in pitch; 0 keeps the start
  float volume = 0.5f;
  float volumeEnd = -1;    // the volume at the end, swept evenly; below 0 keeps the start
  float start = 0;         // seconds into the sound
  float hold = 0.1f;       // seconds from the start of the attack until the release
  Envelope envelope;
  float lowPass = 0;       // Hz; 0 is open
  float lowPassEnd = 0;    // Hz the low pass sweeps to; 0 keeps the start
  float highPass = 0;      // Hz; 0 is open
  float duty = 0.5f;       // the square's share of each cycle spent high
  float fmRatio = 0;       // a sine modulator at this multiple of the frequency bends the phase ...
  float fmDepth = 0;       // ... by up to this many radians
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  bool tuned = true;       // in an instrument, follows the note played; drums keep their own frequency
  uint32_t seed = 1;       // for noise, so the same recipe always makes the same sound
};

struct SoundRecipe {
  std::vector<SoundLayer> layers;
  float volume = 1;
};

// How long a recipe sounds, its last release included.
float Seconds(const SoundRecipe& recipe);

}  // namespace engine
