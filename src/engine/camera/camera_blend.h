#pragma once
// How the view passes from one virtual camera to the next: the shape of the move and how long it takes.
#include <cstdint>

namespace engine {

enum class BlendStyle : uint8_t { Cut, Linear, EaseInOut, EaseIn, EaseOut };

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float duration = 2;  // seconds
  // How far the blend has come after `elapsed` seconds, 0 to 1.
  float Weight(float elapsed) const;
  bool Instant() const { return style == BlendStyle::Cut || duration <= 0; }
};

}  // namespace engine
