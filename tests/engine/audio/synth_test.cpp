/*
 * Tests sound making from its parts upward: envelope levels, oscillator values and noise first,
 * then whole recipes through Render, then the filters and the cache. Rendered sounds are mostly
 * judged by Peak and Hertz over a slice, which measure loudness and pitch without fixing exact
 * samples. Where a level or pitch is measured, the layer has a flat envelope, with no attack,
 * decay or release and full sustain, so that what changes in the sound comes from the setting
 * under test.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/audio/envelope.h"
#include "engine/audio/filter.h"
#include "engine/audio/oscillator.h"
#include "engine/audio/sound_cache.h"

using namespace engine;

namespace {

constexpr int RATE = 8000;

// The range is cut to the length of the sound, and an empty one gives 0.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); i++) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// Rising zero crossings a second, between two fractions of the sound: its pitch there.
float Hertz(const std::vector<float>& s, float from, float to) {
  size_t a = size_t(from * float(s.size())), b = size_t(to * float(s.size()));
  int rises = 0;
  for (size_t i = a + 1; i < b; i++) rises += s[i - 1] < 0 && s[i] >= 0;
  return float(rises) * RATE / float(b - a);
}

TEST(Envelope, RisesDecaysHoldsAndReleases) {
  Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  struct Case {
    float t, level;
  };
  // The attack is a straight line, while decay and release follow a square. Halfway through the
  // decay the level is 0.5 + 0.5 * 0.25 = 0.625. The key is let go at 1.0, so 1.2 is halfway
  // through the release, at 0.5 * 0.25.
  for (const Case& c : std::vector<Case>{{-1, 0},
                                        {0, 0},
                                        {0.05f, 0.5f},
                                        {0.1f, 1},
                                        {0.2f, 0.5f + 0.5f * 0.25f},
                                        {0.3f, 0.5f},
                                        {0.9f, 0.5f},
                                        {1.2f, 0.5f * 0.25f},
                                        {1.4f, 0},
                                        {9, 0}}) {
    EXPECT_NEAR(Level(e, c.t, 1.0f), c.level, 1e-5f) << "at " << c.t;
  }
  // Released during the attack, it falls from where it had got to.
  EXPECT_NEAR(Level(e, 0.05f + 0.2f, 0.05f), 0.5f * 0.25f, 1e-5f);
}

TEST(Oscillator, EachWaveHasItsShape) {
  struct Case {
    Wave wave;
    double phase;
    float value;
  };
  // Phase is counted in cycles and wraps: 1.25 is the same place as 0.25, where the triangle is on
  // its way up through 0.
  for (const Case& c : std::vector<Case>{{Wave::Sine, 0.25, 1},
                                        {Wave::Sine, 0.75, -1},
                                        {Wave::Square, 0.25, 1},
                                        {Wave::Square, 0.75, -1},
                                        {Wave::Saw, 0, -1},
                                        {Wave::Saw, 0.75, 0.5f},
                                        {Wave::Triangle, 0, -1},
                                        {Wave::Triangle, 0.5, 1},
                                        {Wave::Triangle, 1.25, 0}}) {
    EXPECT_NEAR(Oscillate(c.wave, c.phase), c.value, 1e-6f) << int(c.wave) << " at " << c.phase;
  }
  // The duty cycle moves the edge and keeps the wave centred.
  EXPECT_EQ(Oscillate(Wave::Square, 0.2, 0.25f), 1.f);
  // With a quarter of the cycle at 1, the other three quarters must sit at -1/3 for the average to
  // be 0.
  EXPECT_FLOAT_EQ(Oscillate(Wave::Square, 0.3, 0.25f), -1.f / 3);
}

TEST(Oscillator, NoiseIsSeededAndCentred) {
  Noise a(7), b(7), c(8);
  double sum = 0;
  bool differs = false;
  for (int i = 0; i < 10000; i++) {
    float x = a.Next();
    EXPECT_EQ(x, b.Next());
    // Gathered over the whole run, because two different streams may still agree on a single
    // sample.
    differs |= x != c.Next();
    ASSERT_LE(std::abs(x), 1.f);
    sum += x;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 10000, 0, 0.03);
}

TEST(Synth, SweepsPitchFromStartToEnd) {
  SoundRecipe r{.layers = {{.frequency = 200, .frequencyEnd = 800, .volume = 0.5f, .hold = 1,
                             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}}}};
  auto s = Render(r, RATE).samples;
  // The sweep multiplies by 4 over the sound, so each slice is compared with the pitch at its
  // middle: 200 * 4^0.05 is about 214, and 200 * 4^0.95 about 746.
  EXPECT_NEAR(Hertz(s, 0, 0.1f), 200 * std::pow(4.f, 0.05f), 25);
  EXPECT_NEAR(Hertz(s, 0.9f, 1), 200 * std::pow(4.f, 0.95f), 40);
}

TEST(Synth, SweepsVolume) {
  SoundRecipe r{.layers = {{.wave = Wave::Square, .frequency = 100, .volume = 0.8f, .volumeEnd = 0.2f, .hold = 1,
                             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}}}};
  auto s = Render(r, RATE).samples;
  // A square wave reaches its full volume in every half cycle, so the peak of two cycles reads the
  // volume directly.
  EXPECT_NEAR(Peak(s, 0, RATE / 50), 0.8f, 0.02f);
  EXPECT_NEAR(Peak(s, RATE * 98 / 100, RATE), 0.2f, 0.02f);
  // Volume moves in a straight line, so the middle is (0.8 + 0.2) / 2. A sweep by equal ratios
  // would pass 0.4 here.
  EXPECT_NEAR(Peak(s, RATE / 2 - RATE / 100, RATE / 2 + RATE / 100), 0.5f, 0.02f);
}

TEST(Synth, LengthFollowsTheLastLayer) {
  SoundRecipe r{.layers = {{.hold = 0.1f, .envelope = {.release = 0.1f}},
                           {.start = 0.3f, .hold = 0.2f, .envelope = {.release = 0.05f}}}};
  // The second layer ends last, at 0.3 + 0.2 + 0.05 = 0.55 seconds. The first is over at 0.2,
  // which leaves the gap up to 0.3 checked below.
  EXPECT_FLOAT_EQ(Seconds(r), 0.55f);
  EXPECT_EQ(Render(r, RATE).samples.size(), size_t(0.55f * RATE));
  EXPECT_EQ(Peak(Render(r, RATE).samples, size_t(0.21f * RATE), size_t(0.29f * RATE)), 0.f);  // the gap between
}

TEST(Synth, LayersAddAndTheRecipeScalesTheSum) {
  SoundLayer flat{.wave = Wave::Square, .frequency = 50, .volume = 0.25f, .hold = 0.5f,
             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
  // Two layers of 0.25 scaled by 0.5 equal one layer at the default recipe volume.
  SoundRecipe one{.layers = {flat}}, two{.layers = {flat, flat}, .volume = 0.5f};
  auto a = Render(one, RATE).samples, b = Render(two, RATE).samples;
  ASSERT_EQ(a.size(), b.size());
  // A cycle is 160 samples, which shares no factor with 97, so the samples compared fall at
  // different points of the wave.
  for (size_t i = 0; i < a.size(); i += 97) EXPECT_NEAR(a[i], b[i], 1e-6f);
}

TEST(Synth, EndsAreEasedToSilence) {
  SoundRecipe r{.layers = {{.wave = Wave::Square, .frequency = 50, .hold = 0.2f,
                             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}}}};
  auto s = Render(r, RATE).samples;
  // The envelope starts at full level and so does a square wave, so a first sample of 0 can only
  // come from easing the ends.
  EXPECT_EQ(s.front(), 0.f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
}

TEST(Synth, FrequencyModulationAddsOvertones) {
  SoundLayer plain{.frequency = 200, .hold = 0.5f, .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
  // Copied so that the two layers differ in nothing but the modulation.
  SoundLayer bent = plain;
  bent.fmRatio = 3;
  bent.fmDepth = 4;
  auto a = Render(SoundRecipe{.layers = {plain}}, RATE).samples;
  auto b = Render(SoundRecipe{.layers = {bent}}, RATE).samples;
  EXPECT_NEAR(Hertz(a, 0, 1), 200, 5);
  EXPECT_GT(Hertz(b, 0, 1), 300);  // the modulator's partials cross zero more often
}

TEST(Filter, LowPassSoftensHighsAndHighPassRemovesLows) {
  // The filter is taken by value, so each call works on its own copy and no state carries over
  // from one measurement to the next.
  auto through = [](auto filter, float hz, float cutoff) {
    float peak = 0;
    for (int i = 0; i < RATE; i++) {
      float y = filter.Run(std::sin(2 * 3.14159265f * hz * float(i) / RATE), cutoff, float(RATE));
      // Measures the second half only, after the filter's response to the sudden start has died
      // away.
      if (i > RATE / 2) peak = std::max(peak, std::abs(y));
    }
    return peak;
  };
  EXPECT_GT(through(LowPass{}, 50, 1000), 0.95f);
  EXPECT_LT(through(LowPass{}, 3000, 300), 0.05f);
  // Equal peaks from two opposite filters show that neither is acting on the signal.
  EXPECT_EQ(through(LowPass{}, 3000, 0), through(HighPass{}, 3000, 0));  // 0 is open
  EXPECT_GT(through(HighPass{}, 3000, 100), 0.95f);
  EXPECT_LT(through(HighPass{}, 10, 1000), 0.05f);
  HighPass dc;
  float y = 0;
  // A constant input has no frequency at all, so even a low cutoff of 20 must drain it to nothing
  // within the second.
  for (int i = 0; i < RATE; i++) y = dc.Run(0.5f, 20, float(RATE));
  EXPECT_NEAR(y, 0, 1e-3f);
}

TEST(SoundCache, RendersEachNameOnce) {
  SoundCache cache;
  int made = 0;
  auto make = [&] {
    made++;
    return Render(SoundRecipe{.layers = {{}}}, RATE);
  };
  // The maker runs on the first request for a name. Later ones get the same clip back, so three
  // requests make two sounds.
  SoundClip a = cache.Get("pop", make);
  SoundClip b = cache.Get("pop", make);
  SoundClip c = cache.Get("tap", make);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(a, b);
  // The cache goes by name alone: both clips have the same recipe, yet they are separate objects.
  EXPECT_NE(a, c);
  EXPECT_TRUE(cache.Has("tap"));
}

}  // namespace
