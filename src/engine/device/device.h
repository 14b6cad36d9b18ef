#pragma once
// What the game asks of the device it runs on. The platform layer fills it in; without one, nothing happens.
#include <cstdint>
#include <string_view>

namespace engine {

// The process-wide vibration switch, kept across devices; off until the player's choice is applied.
void MuteVibration(bool muted);
bool VibrationMuted();

class Device {
 public:
  virtual ~Device() = default;
  // Ignored while vibration is muted (the player's own switch), whatever device runs.
  void Vibrate(int milliseconds) {
    if (!VibrationMuted()) Buzz(milliseconds);
  }
  // Opens a web address in the user's browser; only http and https addresses are opened.
  virtual bool OpenLink(std::string_view url) { return false; }
  virtual int64_t MemoryMegabytes() const { return 4096; }
  // Whether pictures are drawn by the CPU rather than a graphics chip: every pixel is dear there.
  virtual bool SoftwareGraphics() const { return false; }

 protected:
  virtual void Buzz(int milliseconds) {}
};

// The device of the running game (a do-nothing one until the platform sets its own).
Device& CurrentDevice();
void SetCurrentDevice(Device* device);

bool IsWebLink(std::string_view url);

}  // namespace engine
