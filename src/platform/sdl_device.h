#pragma once
// The device as SDL sees it: rumble where there is a haptic device, links through the desktop's opener.
#include "engine/device/device.h"

namespace platform {

class SdlDevice : public engine::Device {
 public:
  SdlDevice();
  ~SdlDevice() override;
  bool OpenLink(std::string_view url) override;
  int64_t MemoryMegabytes() const override;
  bool SoftwareGraphics() const override;  // asks the current GL context; false without one

 protected:
  void Buzz(int milliseconds) override;

 private:
  void* haptic_ = nullptr;
};

}  // namespace platform
