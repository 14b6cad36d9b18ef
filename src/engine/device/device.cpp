#include "engine/device/device.h"

#include <cctype>

namespace engine {
namespace {
Device quiet;
Device* current = &quiet;
bool vibrationMuted = false;
}  // namespace

Device& CurrentDevice() { return *current; }
void SetCurrentDevice(Device* device) { current = device ? device : &quiet; }

void MuteVibration(bool muted) { vibrationMuted = muted; }
bool VibrationMuted() { return vibrationMuted; }

bool IsWebLink(std::string_view url) {
  // A link goes to a browser only: no other scheme, no spaces or control characters that a launcher might split.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 127 || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return url.size() > 8;
}

}  // namespace engine
