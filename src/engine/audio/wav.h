#pragma once
// Writes a sound as a 16-bit mono WAV file, to listen to what the synthesiser made.
#include <string>

#include "engine/audio/sound_buffer.h"

namespace engine {

bool WriteWav(const std::string& path, const SoundBuffer& sound);

}  // namespace engine
