/*
 * Writes a 44-byte header and then the samples, with sizes computed up front so nothing is patched
 * afterwards.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {
constexpr int BITS = 16;
constexpr float FULL_SCALE = 32767.f;

// Lowest byte first, as WAV requires, whatever the machine's own byte order.
void Put(std::ofstream& f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) f.put(char((v >> (8 * i)) & 0xff));
}
}  // namespace

bool WriteWav(const std::string& path, const SoundBuffer& sound) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const uint32_t bytesPerSample = BITS / 8;
  const uint32_t data = uint32_t(sound.samples.size()) * bytesPerSample;
  f.write("RIFF", 4);
  // This size leaves out the first 8 bytes of the file.
  Put(f, 36 + data, 4);
  f.write("WAVEfmt ", 8);
  Put(f, 16, 4);  // the format chunk's size
  Put(f, 1, 2);   // integer samples
  Put(f, 1, 2);   // one channel
  Put(f, uint32_t(sound.sampleRate), 4);
  Put(f, uint32_t(sound.sampleRate) * bytesPerSample, 4);
  Put(f, bytesPerSample, 2);
  Put(f, BITS, 2);
  f.write("data", 4);
  Put(f, data, 4);
  for (float x : sound.samples) {
    // Clamping comes first because a sum of layers can pass 1, which would not fit in 16 bits.
    auto v = int16_t(std::lround(std::clamp(x, -1.f, 1.f) * FULL_SCALE));
    Put(f, uint16_t(v), 2);
  }
  return bool(f);
}

}  // namespace engine
