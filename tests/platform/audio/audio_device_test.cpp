#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

using namespace engine;

namespace {

// Without a sound card the game goes on in silence, saying so once.
TEST(AudioDevice, WithoutASoundDeviceTheGameIsSilentAndGoesOn) {
  for (const char* driver : {"dummy", "no_such_driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::vector<std::string> lines;
    auto previous = Log::SetListener([&](LogLevel, const std::string& line) { lines.push_back(line); });
    auto mixer = std::make_shared<Mixer>();
    {
      platform::AudioDevice device(mixer);
      EXPECT_FALSE(device.Playing()) << driver;
      EXPECT_FALSE(mixer->Pulled()) << driver;
      device.Pause(true);
      auto clip = std::make_shared<const SoundBuffer>(SoundBuffer{.samples = std::vector<float>(100, 0.5f)});
      mixer->Play(clip);
      mixer->PlayMusic(clip);
      mixer->Update();
      EXPECT_EQ(clip.use_count(), 2) << driver;  // the music keeps it; the one-shot is gone
    }
    Log::SetListener(previous);
    EXPECT_EQ(lines.size(), 1u) << driver;
  }
}

}  // namespace
