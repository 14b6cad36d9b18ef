#pragma once
// The game's audio for the whole run: the mixer the device pulls, kept in step with the frame.
//   Engine::Current().Service<Audio>().mixer->Play(clip, {.position = chest.Position()});
#include <memory>

#include "engine/audio/mixer.h"
#include "engine/core/lifetime.h"

namespace engine {

class Audio : public Lifetime {
 public:
  Audio();

  // Shared with the device, which may pull a last block after the engine has gone.
  std::shared_ptr<Mixer> mixer;
};

}  // namespace engine
