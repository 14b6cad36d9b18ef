#include "platform/audio/audio_device.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/core/log.h"

namespace platform {
namespace {
constexpr int CHANNELS = 2;
constexpr int BLOCK_FRAMES = 512;  // about 11 ms at 48 kHz: short enough for a tap to feel immediate

void Pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<engine::Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * CHANNELS));
}
}  // namespace

AudioDevice::AudioDevice(std::shared_ptr<engine::Mixer> mixer) : mixer_(std::move(mixer)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Info("audio: no sound ({})", SDL_GetError());
    return;
  }
  subsystem_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::string_view(driver) == "dummy") {
    engine::Log::Info("audio: no sound (the dummy driver)");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = mixer_->SampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = CHANNELS;
  want.samples = BLOCK_FRAMES;
  want.callback = Pull;
  want.userdata = mixer_.get();
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts to whatever the hardware takes, so the mixer keeps one rate.
  mixer_->Attach();
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device_ == 0) {
    mixer_->Detach();
    engine::Log::Info("audio: no sound ({})", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
  engine::Log::Info("audio: {} at {} Hz", driver, want.freq);
}

AudioDevice::~AudioDevice() {
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for a block in progress
    mixer_->Detach();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Pause(bool paused) {
  if (!device_) return;
  // While paused nothing pulls, so the game thread takes the requests itself instead of letting them pile up.
  if (paused) {
    SDL_PauseAudioDevice(device_, 1);
    SDL_LockAudioDevice(device_);  // waits out a block in progress
    SDL_UnlockAudioDevice(device_);
    mixer_->Detach();
  } else {
    mixer_->Attach();
    SDL_PauseAudioDevice(device_, 0);
  }
}

}  // namespace platform
