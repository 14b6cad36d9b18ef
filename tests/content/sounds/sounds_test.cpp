/*
 * Renders the game's sounds and songs and measures the samples, so that a bad recipe fails without
 * anyone listening. Of reduces a buffer to its length, peak, mean and largest step, which the
 * tests hold against shared limits and, for sounds, the bounds in SOUNDS. Later tests check that
 * SoundBank shares its buffers and that rendering ahead changes nothing. The last one writes WAV
 * files, only when an environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "content/sounds/recipes.h"
#include "content/sounds/songs.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav.h"

using namespace content;

namespace {

constexpr float LOUDEST = 0.95f;      // head-room under full scale, for sounds that land together
constexpr float QUIETEST = 0.05f;     // below this peak a sound is as good as silent
constexpr float MOST_DC = 0.01f;      // of full scale, averaged over the sound
constexpr float SEAM_JUMP = 1.5f;     // a loop's wrap may jump no more than this times its biggest step inside

struct Measure {
  float seconds = 0, peak = 0, mean = 0, biggestStep = 0;
  bool finite = true;
};

// Gathers all the figures in one pass; an empty buffer gives zeros and counts as finite.
Measure Of(const engine::SoundBuffer& b) {
  Measure m{.seconds = b.Seconds()};
  // Summed in double, since a long song has so many samples that a float sum would lose the small
  // offset being looked for.
  double sum = 0;
  for (size_t i = 0; i < b.samples.size(); i++) {
    float x = b.samples[i];
    // Once false it stays false. The flag is needed because std::max keeps the old peak when it
    // meets a NaN, so the peak alone would not show one.
    m.finite &= std::isfinite(x);
    m.peak = std::max(m.peak, std::abs(x));
    sum += x;
    // The first sample has no predecessor and is skipped.
    if (i) m.biggestStep = std::max(m.biggestStep, std::abs(x - b.samples[i - 1]));
  }
  m.mean = b.samples.empty() ? 0 : float(sum / double(b.samples.size()));
  return m;
}

struct Bounds {
  Sound sound;
  float shortest, longest;  // seconds
};

const std::vector<Bounds> SOUNDS = {
    {Sound::Tap, 0.02f, 0.12f},      {Sound::Pop, 0.04f, 0.2f},       {Sound::Collect, 0.05f, 0.15f},
    {Sound::Pay, 0.06f, 0.25f},      {Sound::Coin, 0.25f, 0.6f},      {Sound::Chop, 0.06f, 0.25f},
    {Sound::PigHit, 0.06f, 0.25f},   {Sound::PigSqueal, 0.2f, 0.5f},  {Sound::Splash, 0.3f, 0.8f},
    {Sound::Reel, 0.4f, 1.0f},       {Sound::LevelUp, 0.7f, 1.5f},    {Sound::Roar, 0.5f, 1.4f},
    {Sound::EggCrack, 0.1f, 0.35f},  {Sound::Hatch, 0.5f, 1.2f},      {Sound::Whoosh, 0.25f, 0.7f},
    {Sound::Footstep, 0.03f, 0.15f}, {Sound::Error, 0.2f, 0.5f},      {Sound::Unlock, 0.3f, 0.8f},
    {Sound::Sparkle, 0.3f, 0.9f},    {Sound::Sizzle, 0.2f, 1.2f},     {Sound::Freeze, 0.2f, 1.0f},
};

// The tests below reach sounds through this list, so a sound added to the enum without a row has
// to fail here.
TEST(Sounds, EveryOneHasBounds) { EXPECT_EQ(SOUNDS.size(), size_t(Sound::Count)); }

TEST(Sounds, EachRendersFiniteAudibleUnclippedAndOfItsLength) {
  for (const Bounds& b : SOUNDS) {
    Measure m = Of(engine::Render(RecipeOf(b.sound)));
    SCOPED_TRACE(std::string(Name(b.sound)));
    EXPECT_TRUE(m.finite);
    EXPECT_GT(m.peak, QUIETEST);
    EXPECT_LT(m.peak, LOUDEST);
    EXPECT_LT(std::abs(m.mean), MOST_DC);
    EXPECT_GE(m.seconds, b.shortest);
    EXPECT_LE(m.seconds, b.longest);
  }
}

TEST(Sounds, TheSameRecipeMakesTheSameSound) {
  // Samples are compared exactly, so any noise in a recipe must come out the same on each render.
  for (const Bounds& b : SOUNDS) EXPECT_EQ(engine::Render(RecipeOf(b.sound)).samples, engine::Render(RecipeOf(b.sound)).samples) << Name(b.sound);
}

// Share of the energy above `hertz` in the first `n` samples, by a plain Fourier sum.
float ShareAbove(const engine::SoundBuffer& b, float hertz, size_t n = 2048) {
  n = std::min(n, b.samples.size());
  double high = 0, all = 0;
  // Bin 0 is the constant offset and is left out. Bins from n / 2 up mirror the lower ones for
  // real samples, so they add nothing.
  for (size_t k = 1; k < n / 2; k++) {
    std::complex<double> sum = 0;
    // A direct sum costs about n * n / 2 terms, some two million for 2048 samples, which is why
    // only the start of a sound is looked at.
    for (size_t i = 0; i < n; i++) sum += double(b.samples[i]) * std::polar(1.0, -2 * std::numbers::pi * double(k * i) / double(n));
    double e = std::norm(sum);
    all += e;
    // Bin k stands for k * sampleRate / n hertz. With 2048 samples at 48000 a bin is about 23.4
    // wide, so bin 171 is the first above 4000.
    if (double(k) * b.sampleRate / double(n) > hertz) high += e;
  }
  // Silence has no energy to divide by and counts as 0.
  return all > 0 ? float(high / all) : 0.f;
}

// Goods stream in several a second: the collect blip is short, quieter than the coin, and keeps out of the treble.
TEST(Sounds, TheCollectBlipIsEasyOnTheEar) {
  auto collect = engine::Render(RecipeOf(Sound::Collect));
  EXPECT_LT(Of(collect).peak, Of(engine::Render(RecipeOf(Sound::Coin))).peak + 0.1f);
  EXPECT_LT(ShareAbove(collect, 4000), 0.02f);
}

TEST(Music, LoopsLastTheirBarsAndHaveNoSeam) {
  for (Music music : {Music::Island, Music::Calm, Music::Invasion}) {
    SCOPED_TRACE(std::string(Name(music)));
    engine::Song song = SongOf(music);
    ASSERT_TRUE(song.loop);
    auto b = engine::Render(song);
    Measure m = Of(b);
    // A loop must last exactly its steps; a tail rung out past the last bar would make a gap at
    // each repeat.
    EXPECT_NEAR(m.seconds, float(engine::StepCount(song)) * engine::StepSeconds(song), 0.001f);
    EXPECT_TRUE(m.finite);
    EXPECT_GT(m.peak, QUIETEST);
    EXPECT_LT(m.peak, LOUDEST);
    EXPECT_LT(std::abs(m.mean), MOST_DC);
    // When the loop repeats, the last sample is followed by the first. If the biggest step inside
    // is 0.1, this jump may be 0.15 at most; more could be heard as a click.
    EXPECT_LE(std::abs(b.samples.front() - b.samples.back()), SEAM_JUMP * m.biggestStep);
    EXPECT_GE(m.seconds, 8.f);  // long enough not to grate
  }
}

TEST(Music, EveryNoteReads) {
  for (int m = 0; m < int(Music::Count); m++) {
    engine::Song song = SongOf(Music(m));
    for (auto& track : song.tracks) {
      std::vector<std::string> errors;
      engine::ParseNotes(track.notes, &errors);
      EXPECT_TRUE(errors.empty()) << Name(Music(m)) << ": " << (errors.empty() ? "" : errors[0]);
      // The cast turns a negative index into a huge one, so that fails as well.
      EXPECT_LT(size_t(track.instrument), song.instruments.size());
    }
  }
}

TEST(Music, TheVictoryStingIsShortAndRingsOut) {
  auto b = engine::Render(SongOf(Music::Victory));
  Measure m = Of(b);
  EXPECT_TRUE(m.finite);
  EXPECT_GT(m.peak, QUIETEST);
  EXPECT_LT(m.peak, LOUDEST);
  EXPECT_GE(m.seconds, 1.5f);
  EXPECT_LE(m.seconds, 4.f);
  // The sting does not loop, so it has to end close to zero or its stop would click.
  EXPECT_LT(std::abs(b.samples.back()), 0.01f);
}

TEST(SoundBank, RendersEachOnceAndSharesIt) {
  SoundBank bank;
  auto a = bank.Get(Sound::Coin);
  // Compares the pointers, not the samples: a second request must give the same buffer.
  EXPECT_EQ(a, bank.Get(Sound::Coin));
  EXPECT_NE(a, bank.Get(Sound::Pop));
  EXPECT_EQ(bank.Get(Music::Victory), bank.Get(Music::Victory));
  EXPECT_EQ(a->sampleRate, engine::SYNTH_SAMPLE_RATE);
}

TEST(SoundBank, RendersAheadTheSameSoundsAsOnDemand) {
  // Two separate banks, so the sounds made on demand cannot come from what was rendered ahead.
  SoundBank ahead, onDemand;
  std::vector<Sound> sounds;
  std::vector<Music> songs;
  for (int s = 0; s < int(Sound::Count); s++) sounds.push_back(Sound(s));
  for (int m = 0; m < int(Music::Count); m++) songs.push_back(Music(m));
  ahead.RenderAhead(sounds, songs);
  for (int s = 0; s < int(Sound::Count); s++)
    EXPECT_EQ(ahead.Get(Sound(s))->samples, onDemand.Get(Sound(s))->samples) << Name(Sound(s));
  for (int m = 0; m < int(Music::Count); m++)
    EXPECT_EQ(ahead.Get(Music(m))->samples, onDemand.Get(Music(m))->samples) << Name(Music(m));
  EXPECT_EQ(ahead.Get(Sound::Coin), ahead.Get(Sound::Coin));
}

// To listen: TOLLMERE_SOUND_DIR=/some/dir test-content-sounds --gtest_filter=*Wav*
TEST(Sounds, WriteEveryOneAsWavWhenAskedTo) {
  const char* dir = std::getenv("TOLLMERE_SOUND_DIR");
  if (!dir) GTEST_SKIP() << "set TOLLMERE_SOUND_DIR to write the sounds";
  std::filesystem::create_directories(dir);
  SoundBank bank;
  for (int s = 0; s < int(Sound::Count); s++)
    EXPECT_TRUE(engine::WriteWav(std::string(dir) + "/" + std::string(Name(Sound(s))) + ".wav", *bank.Get(Sound(s))));
  for (int m = 0; m < int(Music::Count); m++)
    EXPECT_TRUE(engine::WriteWav(std::string(dir) + "/music_" + std::string(Name(Music(m))) + ".wav", *bank.Get(Music(m))));
}

}  // namespace
