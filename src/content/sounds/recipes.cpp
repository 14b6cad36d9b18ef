#include "content/sounds/recipes.h"

namespace content {

using engine::Envelope;
using engine::SoundLayer;
using engine::SoundRecipe;
using engine::Wave;

namespace {

// A struck sound: no sustain, it rings out over `ring` seconds.
constexpr Envelope Strike(float ring, float attack = 0.002f) {
  return {.attack = attack, .decay = 0, .sustain = 1, .release = ring};
}
constexpr Envelope Swell(float attack, float release) { return {.attack = attack, .decay = 0, .sustain = 1, .release = release}; }

SoundRecipe Tap() {
  // A soft wooden click: a quick falling sine and a touch of its octave.
  return {.layers = {{.frequency = 1300, .frequencyEnd = 900, .volume = 0.45f, .hold = 0.006f, .envelope = Strike(0.045f, 0.001f)},
                     {.wave = Wave::Triangle, .frequency = 2600, .volume = 0.12f, .hold = 0.003f, .envelope = Strike(0.02f, 0.001f)}}};
}

SoundRecipe Pop() {
  // A bubble: a sine bent sharply upwards, with a breath of noise at its start.
  return {.layers = {{.frequency = 380, .frequencyEnd = 1500, .volume = 0.5f, .hold = 0.025f, .envelope = Strike(0.06f)},
                     {.wave = Wave::Noise, .frequency = 0, .volume = 0.12f, .hold = 0.004f, .envelope = Strike(0.015f, 0.001f),
                      .lowPass = 3000, .highPass = 400, .seed = 11}}};
}

SoundRecipe Collect() {
  // A gentle rising blip. Kept low in the treble, round and brief, so a stream of them stays pleasant;
  // the caller varies its pitch a little from one good to the next.
  return {.layers = {{.frequency = 784, .frequencyEnd = 1175, .volume = 0.34f, .hold = 0.03f, .envelope = Strike(0.07f, 0.004f),
                      .lowPass = 3500},
                     {.wave = Wave::Triangle, .frequency = 1568, .frequencyEnd = 2350, .volume = 0.07f, .hold = 0.02f,
                      .envelope = Strike(0.05f, 0.004f), .lowPass = 3500}}};
}

SoundRecipe Pay() {
  // A soft downward bloop: the good leaves.
  return {.layers = {{.wave = Wave::Triangle, .frequency = 700, .frequencyEnd = 420, .volume = 0.4f, .hold = 0.04f,
                      .envelope = Strike(0.09f, 0.003f), .lowPass = 2500},
                     {.frequency = 350, .frequencyEnd = 210, .volume = 0.25f, .hold = 0.04f, .envelope = Strike(0.1f, 0.003f)}}};
}

SoundRecipe Coin() {
  // Two bright notes, the second ringing: B5 then E6.
  return {.layers = {{.wave = Wave::Square, .frequency = 988, .volume = 0.16f, .hold = 0.055f, .envelope = Strike(0.01f),
                      .lowPass = 4500},
                     {.wave = Wave::Square, .frequency = 1319, .volume = 0.16f, .start = 0.06f, .hold = 0.03f,
                      .envelope = Strike(0.32f), .lowPass = 4500},
                     {.frequency = 1319, .volume = 0.2f, .start = 0.06f, .hold = 0.03f, .envelope = Strike(0.4f)}}};
}

SoundRecipe Chop() {
  // Blade into wood: a hollow knock, a short splintery burst and a low thunk under both.
  return {.layers = {{.wave = Wave::Triangle, .frequency = 480, .frequencyEnd = 300, .volume = 0.38f, .hold = 0.01f,
                      .envelope = Strike(0.09f, 0.001f), .lowPass = 2000},
                     {.wave = Wave::Noise, .frequency = 9000, .volume = 0.3f, .hold = 0.012f, .envelope = Strike(0.035f, 0.001f),
                      .lowPass = 3500, .highPass = 600, .seed = 23},
                     {.frequency = 160, .frequencyEnd = 80, .volume = 0.36f, .hold = 0.02f, .envelope = Strike(0.08f, 0.002f)}}};
}

SoundRecipe PigHit() {
  // A cushioned bump: nothing that sounds like it hurts.
  return {.layers = {{.frequency = 240, .frequencyEnd = 120, .volume = 0.55f, .hold = 0.02f, .envelope = Strike(0.1f, 0.002f)},
                     {.wave = Wave::Noise, .frequency = 4000, .volume = 0.18f, .hold = 0.01f, .envelope = Strike(0.04f, 0.001f),
                      .lowPass = 1500, .seed = 31}}};
}

SoundRecipe PigSqueal() {
  // Up, then a wobbling fall: a cartoon oink-squeak rather than distress.
  return {.layers = {{.wave = Wave::Saw, .frequency = 700, .frequencyEnd = 1150, .volume = 0.2f, .hold = 0.09f,
                      .envelope = Swell(0.02f, 0.03f), .lowPass = 2600, .vibratoRate = 22, .vibratoDepth = 0.6f},
                     {.wave = Wave::Saw, .frequency = 1150, .frequencyEnd = 820, .volume = 0.2f, .start = 0.1f, .hold = 0.14f,
                      .envelope = Swell(0.01f, 0.08f), .lowPass = 2600, .vibratoRate = 22, .vibratoDepth = 0.8f},
                     {.frequency = 700, .frequencyEnd = 1150, .volume = 0.2f, .hold = 0.09f, .envelope = Swell(0.02f, 0.03f)},
                     {.frequency = 1150, .frequencyEnd = 820, .volume = 0.2f, .start = 0.1f, .hold = 0.14f,
                      .envelope = Swell(0.01f, 0.08f)}}};
}

SoundRecipe Splash() {
  // A wash of noise closing from bright to dull, and droplets after.
  return {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = 0.5f, .hold = 0.06f, .envelope = Swell(0.008f, 0.4f),
                      .lowPass = 6000, .lowPassEnd = 500, .highPass = 200, .seed = 41},
                     {.frequency = 1100, .frequencyEnd = 1800, .volume = 0.14f, .start = 0.07f, .hold = 0.01f, .envelope = Strike(0.04f)},
                     {.frequency = 1400, .frequencyEnd = 2200, .volume = 0.1f, .start = 0.15f, .hold = 0.01f, .envelope = Strike(0.04f)},
                     {.frequency = 950, .frequencyEnd = 1500, .volume = 0.08f, .start = 0.24f, .hold = 0.01f, .envelope = Strike(0.04f)}}};
}

SoundRecipe Reel() {
  // A ratchet: a slow square seen only through a high pass is a click at every edge, about sixty a second.
  return {.layers = {{.wave = Wave::Square, .frequency = 30, .frequencyEnd = 36, .volume = 0.28f, .hold = 0.6f,
                      .envelope = Swell(0.02f, 0.05f), .lowPass = 7000, .highPass = 2500},
                     {.wave = Wave::Triangle, .frequency = 180, .frequencyEnd = 230, .volume = 0.06f, .hold = 0.6f,
                      .envelope = Swell(0.05f, 0.05f), .vibratoRate = 30, .vibratoDepth = 0.5f}}};
}

SoundRecipe LevelUp() {
  // C major up the arpeggio to a held, shimmering top note.
  SoundRecipe r;
  const float notes[] = {523.25f, 659.25f, 783.99f};
  for (int i = 0; i < 3; i++) {
    float at = 0.09f * float(i);
    r.layers.push_back({.wave = Wave::Square, .frequency = notes[i], .volume = 0.1f, .start = at, .hold = 0.07f,
                        .envelope = Strike(0.06f), .lowPass = 3500, .duty = 0.25f});
    r.layers.push_back({.wave = Wave::Triangle, .frequency = notes[i], .volume = 0.22f, .start = at, .hold = 0.07f,
                        .envelope = Strike(0.08f)});
  }
  r.layers.push_back({.wave = Wave::Square, .frequency = 1046.5f, .volume = 0.1f, .start = 0.27f, .hold = 0.4f,
                      .envelope = Swell(0.005f, 0.35f), .lowPass = 3500, .duty = 0.25f, .vibratoRate = 6, .vibratoDepth = 0.15f});
  r.layers.push_back({.wave = Wave::Triangle, .frequency = 1046.5f, .volume = 0.25f, .start = 0.27f, .hold = 0.4f,
                      .envelope = Swell(0.005f, 0.35f), .vibratoRate = 6, .vibratoDepth = 0.15f});
  r.layers.push_back({.frequency = 2093, .volume = 0.06f, .start = 0.3f, .hold = 0.05f, .envelope = Strike(0.4f)});
  r.layers.push_back({.frequency = 2637, .volume = 0.05f, .start = 0.38f, .hold = 0.05f, .envelope = Strike(0.4f)});
  return r;
}

SoundRecipe Roar() {
  // A small dragon doing its best: a wobbling growl that closes as it falls, with breath behind it.
  return {.layers = {{.wave = Wave::Saw, .frequency = 330, .frequencyEnd = 190, .volume = 0.3f, .hold = 0.5f,
                      .envelope = {.attack = 0.06f, .decay = 0.15f, .sustain = 0.7f, .release = 0.3f}, .lowPass = 1800,
                      .lowPassEnd = 700, .fmRatio = 0.5f, .fmDepth = 0.8f, .vibratoRate = 9, .vibratoDepth = 1.2f},
                     {.wave = Wave::Triangle, .frequency = 165, .frequencyEnd = 95, .volume = 0.3f, .hold = 0.5f,
                      .envelope = {.attack = 0.06f, .decay = 0.15f, .sustain = 0.7f, .release = 0.3f}, .vibratoRate = 9,
                      .vibratoDepth = 1.2f},
                     {.wave = Wave::Noise, .frequency = 0, .volume = 0.18f, .hold = 0.45f, .envelope = Swell(0.08f, 0.3f),
                      .lowPass = 1400, .lowPassEnd = 500, .highPass = 150, .seed = 53}}};
}

SoundRecipe EggCrack() {
  // Three dry ticks of shell.
  SoundRecipe r;
  const float at[] = {0, 0.07f, 0.15f};
  for (int i = 0; i < 3; i++) {
    r.layers.push_back({.wave = Wave::Noise, .frequency = 0, .volume = 0.35f - 0.06f * float(i), .start = at[i], .hold = 0.004f,
                        .envelope = Strike(0.025f, 0.0005f), .lowPass = 7000, .highPass = 1800, .seed = 61u + unsigned(i)});
    r.layers.push_back({.wave = Wave::Triangle, .frequency = 2300.f - 200.f * float(i), .volume = 0.12f, .start = at[i],
                        .hold = 0.003f, .envelope = Strike(0.02f, 0.0005f)});
  }
  return r;
}

SoundRecipe Hatch() {
  // The shell gives, then a chirp of hello and a little glitter.
  SoundRecipe r = EggCrack();
  r.layers.push_back({.wave = Wave::Noise, .frequency = 0, .volume = 0.3f, .start = 0.22f, .hold = 0.02f,
                      .envelope = Strike(0.08f, 0.001f), .lowPass = 5000, .highPass = 800, .seed = 67});
  r.layers.push_back({.frequency = 650, .frequencyEnd = 1500, .volume = 0.3f, .start = 0.3f, .hold = 0.12f,
                      .envelope = Swell(0.01f, 0.08f), .vibratoRate = 14, .vibratoDepth = 0.4f});
  r.layers.push_back({.frequency = 1300, .frequencyEnd = 1900, .volume = 0.22f, .start = 0.52f, .hold = 0.08f,
                      .envelope = Swell(0.01f, 0.1f), .vibratoRate = 14, .vibratoDepth = 0.4f});
  r.layers.push_back({.frequency = 2637, .volume = 0.06f, .start = 0.55f, .hold = 0.02f, .envelope = Strike(0.3f)});
  r.layers.push_back({.frequency = 3136, .volume = 0.05f, .start = 0.62f, .hold = 0.02f, .envelope = Strike(0.3f)});
  return r;
}

SoundRecipe Whoosh() {
  // Air opening and closing: noise whose low pass sweeps up while it swells and fades.
  return {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = 1.8f, .hold = 0.18f, .envelope = Swell(0.16f, 0.22f),
                      .lowPass = 300, .lowPassEnd = 2600, .highPass = 150, .seed = 71}}};
}

SoundRecipe Footstep() {
  // A soft pad on grass: dull, short and low so a walk does not patter.
  return {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = 0.35f, .hold = 0.015f, .envelope = Strike(0.06f, 0.003f),
                      .lowPass = 700, .highPass = 80, .seed = 79},
                     {.frequency = 130, .frequencyEnd = 75, .volume = 0.3f, .hold = 0.015f, .envelope = Strike(0.05f, 0.003f)}}};
}

SoundRecipe Error() {
  // Two low, muffled notes going down: "nope", not an alarm.
  return {.layers = {{.wave = Wave::Square, .frequency = 311, .volume = 0.18f, .hold = 0.09f, .envelope = Swell(0.005f, 0.03f),
                      .lowPass = 1200},
                     {.wave = Wave::Square, .frequency = 233, .volume = 0.18f, .start = 0.13f, .hold = 0.14f,
                      .envelope = Swell(0.005f, 0.08f), .lowPass = 1000},
                     {.wave = Wave::Triangle, .frequency = 311, .volume = 0.2f, .hold = 0.09f, .envelope = Swell(0.005f, 0.03f)},
                     {.wave = Wave::Triangle, .frequency = 233, .volume = 0.2f, .start = 0.13f, .hold = 0.14f,
                      .envelope = Swell(0.005f, 0.08f)}}};
}

SoundRecipe Unlock() {
  // A latch, then a bright rising fifth that rings.
  return {.layers = {{.wave = Wave::Noise, .frequency = 6000, .volume = 0.25f, .hold = 0.005f, .envelope = Strike(0.02f, 0.0005f),
                      .lowPass = 5000, .highPass = 1200, .seed = 83},
                     {.wave = Wave::Triangle, .frequency = 1200, .frequencyEnd = 800, .volume = 0.2f, .hold = 0.005f,
                      .envelope = Strike(0.03f, 0.0005f)},
                     {.wave = Wave::Triangle, .frequency = 784, .volume = 0.25f, .start = 0.06f, .hold = 0.08f, .envelope = Strike(0.15f)},
                     {.wave = Wave::Triangle, .frequency = 1175, .volume = 0.25f, .start = 0.15f, .hold = 0.1f, .envelope = Strike(0.4f)},
                     {.frequency = 2350, .volume = 0.07f, .start = 0.15f, .hold = 0.05f, .envelope = Strike(0.45f)}}};
}

SoundRecipe Sparkle() {
  // Glints: quick high bells scattered over half a second, fading as they go.
  SoundRecipe r;
  const float hz[] = {2637, 3520, 3136, 4186, 3520, 4699};
  for (int i = 0; i < 6; i++) {
    r.layers.push_back({.frequency = hz[i], .volume = 0.18f - 0.02f * float(i), .start = 0.065f * float(i), .hold = 0.005f,
                        .envelope = Strike(0.18f, 0.001f)});
  }
  return r;
}

SoundRecipe Sizzle() {
  // Fat on hot bars: bright crackling noise that swells and dies away, with a few pops through it.
  return {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = 0.32f, .hold = 0.5f, .envelope = Swell(0.05f, 0.35f),
                      .lowPass = 9000, .highPass = 2500, .seed = 97},
                     {.wave = Wave::Noise, .frequency = 0, .volume = 0.2f, .start = 0.1f, .hold = 0.006f,
                      .envelope = Strike(0.03f, 0.001f), .lowPass = 6000, .highPass = 1500, .seed = 101},
                     {.wave = Wave::Noise, .frequency = 0, .volume = 0.2f, .start = 0.33f, .hold = 0.006f,
                      .envelope = Strike(0.03f, 0.001f), .lowPass = 6000, .highPass = 1500, .seed = 103}}};
}

SoundRecipe Freeze() {
  // Ice closing: a glassy falling chime over a brittle crackle.
  return {.layers = {{.wave = Wave::Noise, .frequency = 0, .volume = 0.22f, .hold = 0.12f, .envelope = Strike(0.15f, 0.002f),
                      .lowPass = 8000, .highPass = 3000, .seed = 107},
                     {.frequency = 2800, .frequencyEnd = 1900, .volume = 0.14f, .start = 0.04f, .hold = 0.02f, .envelope = Strike(0.35f)},
                     {.frequency = 4200, .frequencyEnd = 3000, .volume = 0.08f, .start = 0.09f, .hold = 0.02f, .envelope = Strike(0.3f)}}};
}

}  // namespace

SoundRecipe RecipeOf(Sound sound) {
  switch (sound) {
    case Sound::Tap: return Tap();
    case Sound::Pop: return Pop();
    case Sound::Collect: return Collect();
    case Sound::Pay: return Pay();
    case Sound::Coin: return Coin();
    case Sound::Chop: return Chop();
    case Sound::PigHit: return PigHit();
    case Sound::PigSqueal: return PigSqueal();
    case Sound::Splash: return Splash();
    case Sound::Reel: return Reel();
    case Sound::LevelUp: return LevelUp();
    case Sound::Roar: return Roar();
    case Sound::EggCrack: return EggCrack();
    case Sound::Hatch: return Hatch();
    case Sound::Whoosh: return Whoosh();
    case Sound::Footstep: return Footstep();
    case Sound::Error: return Error();
    case Sound::Unlock: return Unlock();
    case Sound::Sparkle: return Sparkle();
    case Sound::Sizzle: return Sizzle();
    case Sound::Freeze: return Freeze();
    case Sound::Count: break;
  }
  return {};
}

}  // namespace content
