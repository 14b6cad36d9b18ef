/*
 * Plays the part of the audio device itself: Render is called from the test's own thread, so a
 * test decides how many frames pass between requests and then reads the samples that came out.
 * SetUp builds and attaches a fresh mixer, and a test that needs other settings replaces it
 * through Make. Clips of one constant value turn the output into plain arithmetic, a sum of value
 * times gain. Pull renders frames and keeps one channel, while Level and After cut that down to a
 * single sample. Two tests differ: one runs with the device detached, the other renders from a
 * real second thread.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr int RATE = 1000;  // a thousand frames a second keeps the arithmetic of fades readable

// A clip whose samples are all alike sounds the same wherever a voice stands in it, so a changed
// level can come from gain alone. The default 10000 frames outlast what the tests here render.
SoundClip Constant(float value, int frames = 10 * RATE) {
  // The round brackets on the vector matter: they ask for a count and a fill value, where braces
  // would make a list of two samples.
  return std::make_shared<const SoundBuffer>(SoundBuffer{.sampleRate = RATE, .samples = std::vector<float>(size_t(frames), value)});
}

class MixerTest : public ::testing::Test {
 protected:
  MixerSettings settings{.sampleRate = RATE, .voices = 4};
  std::unique_ptr<Mixer> mixer;
  void SetUp() override { Make(settings); }
  void Make(MixerSettings s) {
    // Assigning destroys the previous mixer together with its voices and waiting requests, so a
    // loop that calls Make starts each case from nothing.
    mixer = std::make_unique<Mixer>(s);
    mixer->Attach();  // the test is the device
  }
  // The left channel of the next `frames` frames; checks the right one matches, since nothing pans.
  std::vector<float> Pull(int frames) {
    // Render writes interleaved stereo, two floats to a frame.
    std::vector<float> out(2 * size_t(frames));
    mixer->Render(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; i++) {
      EXPECT_EQ(out[2 * size_t(i)], out[2 * size_t(i) + 1]);
      left.push_back(out[2 * size_t(i)]);
    }
    return left;
  }
  // Reading a level uses up a frame, so each call also moves the mixer on by a thousandth of a
  // second.
  float Level() { return Pull(1)[0]; }
  // Returns the last frame of the span: for 0.5 seconds it discards 499 frames and reads the
  // 500th. The span must cover at least one frame, as zero would ask Pull for -1.
  float After(float seconds) {
    Pull(int(seconds * RATE) - 1);
    return Level();
  }
};

TEST_F(MixerTest, SumsVoicesAndClampsTheTotal) {
  struct Case {
    std::vector<float> voices;
    float volume;
    float heard;
  };
  // The clamp applies to the total: 0.8 + 0.8 is 1.6 and comes out as 1, while 0.6 and -0.6
  // cancel. With volume, three voices of 0.5 at 0.5 give 0.75.
  for (const Case& c : std::vector<Case>{{{0.3f, 0.4f}, 1, 0.7f},
                                        {{0.8f, 0.8f}, 1, 1.f},
                                        {{-0.9f, -0.6f}, 1, -1.f},
                                        {{0.5f, 0.5f, 0.5f}, 0.5f, 0.75f},
                                        {{0.6f, -0.6f}, 1, 0.f}}) {
    // The clips are long, so voices of an earlier case would still sound in the next without a new
    // mixer.
    Make(settings);
    for (float v : c.voices) mixer->Play(Constant(v), {.volume = c.volume});
    EXPECT_FLOAT_EQ(Level(), c.heard) << c.voices.size() << " voices, volume " << c.volume;
  }
}

TEST(Attenuation, FallsFromFullToSilentAtTheMaximumDistance) {
  struct Case {
    float distance, maxDistance, gain;
  };
  // The gain is (1/distance - 1/max) / (1 - 1/max) beyond a distance of 1. For 2 of 5 that is (0.5
  // - 0.2) / 0.8 = 0.375. Up to the nearer of 1 and the maximum it stays full, which is why 0.5 of
  // 0.5 gives 1 and 2 of 0.5 gives 0.
  for (const Case& c : std::vector<Case>{{0, 5, 1},
                                        {1, 5, 1},
                                        {2, 5, 0.375f},
                                        {2.5f, 5, 0.25f},
                                        {5, 5, 0},
                                        {50, 5, 0},
                                        {2, 0.5f, 0},
                                        {0.5f, 0.5f, 1},
                                        {10, 20, (0.1f - 0.05f) / 0.95f}}) {
    EXPECT_NEAR(Attenuation(c.distance, c.maxDistance), c.gain, 1e-6f) << c.distance << " of " << c.maxDistance;
  }
  // Starting at 1 also holds the first gain to no more than full.
  float last = 1;
  for (float d = 0; d < 6; d += 0.1f) {
    float g = Attenuation(d, 5);
    EXPECT_LE(g, last) << d;  // never louder further away
    last = g;
  }
}

TEST_F(MixerTest, ASoundInTheWorldIsHeardByDistanceFromTheListener) {
  // The offset (3, 0, 4) is 5 long, so with the listener at the origin the expected gain is
  // Attenuation(5, 10), a ninth.
  Voice v = mixer->Play(Constant(0.5f), {.position = glm::vec3(3, 0, 4), .maxDistance = 10});
  EXPECT_FLOAT_EQ(Level(), 0.5f * Attenuation(5, 10));
  mixer->SetListener({3, 0, 4});
  EXPECT_FLOAT_EQ(Level(), 0.5f);
  // Now 16 away from the listener at (3, 0, 4), past the maximum of 10.
  mixer->Move(v, {3, 0, 20});
  EXPECT_FLOAT_EQ(Level(), 0.f);
  mixer->Play(Constant(0.25f));  // no position: the same everywhere
  EXPECT_FLOAT_EQ(Level(), 0.25f);
}

TEST_F(MixerTest, ANewSoundStealsTheOldestVoice) {
  Make({.sampleRate = RATE, .voices = 2, .steal = Steal::Oldest});
  mixer->Play(Constant(0.1f));
  mixer->Play(Constant(0.2f));
  EXPECT_FLOAT_EQ(Level(), 0.3f);
  // Both voices are taken, so the 0.1 gives way: 0.2 + 0.4 = 0.6. Taking the newer one would leave
  // 0.5, and dropping the request 0.3.
  mixer->Play(Constant(0.4f));
  EXPECT_FLOAT_EQ(Level(), 0.6f);
}

TEST_F(MixerTest, ANewSoundStealsTheQuietestVoiceOrIsDroppedIfQuieter) {
  Make({.sampleRate = RATE, .voices = 2, .steal = Steal::Quietest});
  // With samples of 1, a voice's volume is also the level it adds.
  SoundClip full = Constant(1);
  mixer->Play(full, {.volume = 0.4f});
  mixer->Play(full, {.volume = 0.1f});
  // 0.2 replaces the 0.1, leaving 0.4 + 0.2.
  mixer->Play(full, {.volume = 0.2f});
  EXPECT_FLOAT_EQ(Level(), 0.6f);
  mixer->Play(full, {.volume = 0.05f});
  EXPECT_FLOAT_EQ(Level(), 0.6f);
  // Distance counts: a loud sound far away is quiet.
  mixer->Play(full, {.volume = 0.3f, .position = glm::vec3(2, 0, 0)});  // heard at 0.3 x 0.375
  // Its 0.1125 is below the quieter voice's 0.2, so it is dropped. Judged by its volume of 0.3
  // alone it would have taken that voice.
  EXPECT_FLOAT_EQ(Level(), 0.6f);
  // The same volume without a position does win: 0.4 + 0.3.
  mixer->Play(full, {.volume = 0.3f});
  EXPECT_FLOAT_EQ(Level(), 0.7f);
}

TEST_F(MixerTest, AVoiceEndsWithItsClipAndPitchChangesHowLong) {
  for (float pitch : {1.f, 2.f, 0.5f}) {
    Make(settings);
    mixer->Play(Constant(0.5f, 100), {.pitch = pitch});
    auto heard = Pull(400);
    // Counts the frames above half the clip's level. At pitch 2 the 100 frames last 50 and at 0.5
    // they last 200, both inside the 400 pulled.
    auto length = std::count_if(heard.begin(), heard.end(), [](float x) { return x > 0.25f; });
    EXPECT_NEAR(float(length), 100 / pitch, 1) << "pitch " << pitch;
  }
}

TEST_F(MixerTest, StopSilencesOnlyThatVoice) {
  Voice a = mixer->Play(Constant(0.1f));
  mixer->Play(Constant(0.2f));
  // No frame has been rendered since Play, so the handle must work before its voice has sounded.
  mixer->Stop(a);
  EXPECT_FLOAT_EQ(Level(), 0.2f);
}

TEST_F(MixerTest, VolumesMultiply) {
  struct Case {
    float master, sound, music, heard;
  };
  // The rule is master * (0.2 * sound + 0.4 * music): a master of 0.5 halves 0.6 to 0.3, and
  // silencing one kind leaves the other untouched.
  for (const Case& c : std::vector<Case>{{1, 1, 1, 0.6f}, {0.5f, 1, 1, 0.3f}, {1, 0, 1, 0.4f}, {1, 1, 0, 0.2f}, {0, 1, 1, 0}}) {
    Make(settings);
    mixer->SetMasterVolume(c.master);
    mixer->SetSoundVolume(c.sound);
    mixer->SetMusicVolume(c.music);
    mixer->Play(Constant(0.2f));
    mixer->PlayMusic(Constant(0.4f), {.fade = 0});
    EXPECT_FLOAT_EQ(Level(), c.heard) << c.master << " " << c.sound << " " << c.music;
  }
}

TEST_F(MixerTest, MusicFadesInOverItsFadeTime) {
  mixer->PlayMusic(Constant(0.5f), {.volume = 0.8f, .fade = 1});
  EXPECT_NEAR(Level(), 0.f, 0.01f);
  // The target is 0.5 * 0.8 = 0.4, so half the fade gives 0.2. The tolerance absorbs the extra
  // frame Level used, worth 0.0004.
  EXPECT_NEAR(After(0.5f), 0.2f, 0.01f);
  EXPECT_NEAR(After(0.5f), 0.4f, 0.01f);
  EXPECT_NEAR(After(1.f), 0.4f, 1e-6f);
}

TEST_F(MixerTest, SwitchingTracksCrossfades) {
  mixer->PlayMusic(Constant(0.2f), {.fade = 0});
  mixer->PlayMusic(Constant(0.6f), {.fade = 1});
  EXPECT_NEAR(After(0.5f), 0.5f * 0.2f + 0.5f * 0.6f, 0.01f);
  // The tight tolerance shows that nothing of the old track is left once the fade is over.
  EXPECT_NEAR(After(1.f), 0.6f, 1e-6f);
}

TEST_F(MixerTest, MusicFadesOutAndStops) {
  mixer->PlayMusic(Constant(0.4f), {.fade = 0});
  mixer->FadeMusic(0.5f, 1);
  EXPECT_NEAR(After(1.f), 0.2f, 1e-3f);
  // The stop fades from the 0.2 reached by then, not from the track's full 0.4, so half of it
  // gives 0.1.
  mixer->StopMusic(0.5f);
  EXPECT_NEAR(After(0.25f), 0.1f, 0.01f);
  EXPECT_EQ(After(0.5f), 0.f);
}

TEST_F(MixerTest, MusicLoops) {
  std::vector<float> ramp;
  for (int i = 0; i < 10; i++) ramp.push_back(float(i) / 20);
  mixer->PlayMusic(std::make_shared<const SoundBuffer>(SoundBuffer{.sampleRate = RATE, .samples = ramp}), {.fade = 0});
  // 25 frames of a 10-frame track cross the seam twice, at 10 and 20, with no gap or repeated
  // sample allowed.
  auto heard = Pull(25);
  for (int i = 0; i < 25; i++) EXPECT_FLOAT_EQ(heard[size_t(i)], ramp[size_t(i % 10)]) << i;
}

TEST_F(MixerTest, ATrackAskedForWhileMutedIsTheOneHeardAfter) {
  mixer->PlayMusic(Constant(0.2f), {.fade = 0});
  mixer->SetMusicMuted(true);
  EXPECT_EQ(After(0.1f), 0.f);
  mixer->PlayMusic(Constant(0.6f), {.fade = 0.5f});
  EXPECT_EQ(After(1.f), 0.f);
  mixer->SetMusicMuted(false);
  // Full level a tenth of a second after unmuting, though the fade takes half a second: the fade
  // ran its course while muted.
  EXPECT_FLOAT_EQ(After(0.1f), 0.6f);
  EXPECT_FALSE(mixer->MusicMuted());
}

TEST_F(MixerTest, MutingEasesRatherThanClicks) {
  mixer->PlayMusic(Constant(0.5f), {.fade = 0});
  mixer->SetMusicMuted(true);
  auto heard = Pull(20);
  // The third frame still sounds, so muting is no hard cut, yet by the twentieth the music must be
  // fully silent.
  EXPECT_GT(heard[2], 0.f);
  for (size_t i = 1; i < heard.size(); i++) EXPECT_LE(heard[i], heard[i - 1]);
  EXPECT_EQ(heard.back(), 0.f);
}

// With no device nothing pulls: the game thread takes the requests itself so none pile up, one-shots are dropped,
// and the music keeps its state for a device that comes later.
TEST_F(MixerTest, WithoutADeviceRequestsDoNotPileUpAndMusicKeepsItsState) {
  Make({.sampleRate = RATE, .voices = 4, .commands = 8});
  mixer->Detach();
  int warnings = 0;
  auto previous = Log::SetListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
  SoundClip clip = Constant(0.3f);
  for (int frame = 0; frame < 100; frame++) {
    for (int i = 0; i < 4; i++) mixer->Play(clip);
    // A hundred frames of four requests far exceed the queue of 8, so each Update has to empty it.
    mixer->Update();
  }
  mixer->PlayMusic(Constant(0.2f));
  mixer->SetMusicMuted(true);
  mixer->PlayMusic(Constant(0.7f), {.fade = 2});
  mixer->Update();
  // The listener refers to a local variable, so the previous one is put back before the test goes
  // on.
  Log::SetListener(previous);
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(clip.use_count(), 1);  // every one-shot let go of

  mixer->Attach();
  mixer->SetMusicMuted(false);
  // The track asked for last is heard, and already at full level after 0.1 seconds despite its
  // fade of 2.
  EXPECT_FLOAT_EQ(After(0.1f), 0.7f);
}

TEST_F(MixerTest, TooManyRequestsInOneFrameWarnOnceAndDropTheRest) {
  Make({.sampleRate = RATE, .voices = 4, .commands = 4});
  std::vector<std::string> lines;
  auto previous = Log::SetListener([&](LogLevel, const std::string& line) { lines.push_back(line); });
  // No Update or Render runs between these calls, so four requests fill the queue and six find it
  // full.
  for (int i = 0; i < 10; i++) mixer->Play(Constant(0.1f));
  Log::SetListener(previous);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_NEAR(Level(), 0.4f, 1e-6f);
}

// A real audio thread pulling while the game thread plays: every clip comes back to the game thread.
TEST_F(MixerTest, ClipsHandedToTheAudioThreadComeBack) {
  // At 50 frames or fewer each voice ends within a block of 64, so clips are handed back all the
  // time.
  SoundClip clip = Constant(0.01f, 50);
  std::atomic<bool> done{false};
  std::thread device([&] {
    std::vector<float> block(2 * 64);
    while (!done.load()) mixer->Render(block.data(), 64);
  });
  for (int frame = 0; frame < 2000; frame++) {
    for (int i = 0; i < 3; i++) mixer->Play(clip, {.pitch = 1 + 0.1f * float(i)});
    mixer->SetListener({float(frame), 0, 0});
    mixer->Update();
    std::this_thread::yield();
  }
  done = true;
  // The thread is joined before Detach, so no Render can be running when the game thread takes
  // over the requests. The last Update then collects what is still held.
  device.join();
  mixer->Detach();
  mixer->Update();
  EXPECT_EQ(clip.use_count(), 1);
}

}  // namespace
