#include "engine/audio/audio.h"

#include "engine/core/engine.h"

namespace engine {

Audio::Audio() : mixer(std::make_shared<Mixer>()) {
  // Once a frame, after everything that plays sounds or moves the listener has run.
  Engine::Current().On(Phase::Draw, *this, [m = mixer] { m->Update(); });
}

}  // namespace engine
