#pragma once
// What the game asks of the device it runs on. The platform layer fills it in; without one, nothing happens.
#include <cstdint>
#include <string_view>

namespace engine {

class Device {
 public:
  virtual ~Device() = default;
  virtual void Vibrate(int milliseconds) {}
  // Opens a web address in the user's browser; only http and https addresses are opened.
  virtual bool OpenLink(std::string_view url) { return false; }
  virtual int64_t MemoryMegabytes() const { return 4096; }
};

// The device of the running game (a do-nothing one until the platform sets its own).
Device& CurrentDevice();
void SetCurrentDevice(Device* device);

bool IsWebLink(std::string_view url);

}  // namespace engine
