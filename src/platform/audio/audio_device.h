#pragma once
// The speaker: an SDL audio device that pulls float stereo blocks from the mixer on its own thread.
// Without one (no device, the dummy driver, or a failure to open) the game is silent and goes on.
#include <memory>

#include "engine/audio/mixer.h"

namespace platform {

class AudioDevice {
 public:
  explicit AudioDevice(std::shared_ptr<engine::Mixer> mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool Playing() const { return device_ != 0; }
  void Pause(bool paused);  // while the app is in the background; the mixer keeps the music's state

 private:
  std::shared_ptr<engine::Mixer> mixer_;
  unsigned device_ = 0;
  bool subsystem_ = false;
};

}  // namespace platform
