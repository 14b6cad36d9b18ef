/*
 * Checks that the mixer gives up its hold on sounds it no longer needs, and that the WAV writer
 * puts the right bytes in a file.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/audio/wav.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

TEST(Audio, EachFrameLetsGoOfFinishedSounds) {
  Engine engine;
  Mixer& mixer = *engine.Service<Audio>().mixer;
  auto clip = std::make_shared<const SoundBuffer>(SoundBuffer{.samples = std::vector<float>(100, 0.1f)});
  mixer.Play(clip);
  // The test holds one reference itself, so a higher count means the mixer shares the buffer.
  EXPECT_GT(clip.use_count(), 1);
  engine.Frame(1 / 60.f);  // no device: the frame takes the request and drops it
  EXPECT_EQ(clip.use_count(), 1);
}

TEST(Wav, WritesAHeaderAndSixteenBitSamples) {
  std::string path = ::testing::TempDir() + "tollmere_wav_test.wav";
  SoundBuffer sound{.sampleRate = 22050, .samples = {0, 0.5f, -1, 2}};
  ASSERT_TRUE(WriteWav(path, sound));
  std::ifstream f(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
  std::remove(path.c_str());
  // The header takes 44 bytes, and four samples of two bytes each take 8.
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
  // Joins two bytes, the low one first, into a signed sample.
  auto word = [&](size_t at) { return int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
  EXPECT_EQ(uint16_t(word(24)) | uint16_t(word(26)) << 16, 22050);
  EXPECT_EQ(word(44), 0);
  // Samples are scaled by 32767: 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767, not
  // -32768.
  EXPECT_EQ(word(46), 16384);
  EXPECT_EQ(word(48), -32767);
  EXPECT_EQ(word(50), 32767);  // clamped
}

}  // namespace
