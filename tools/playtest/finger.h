#pragma once
// The playtester's one finger on the glass: it holds the stick down and pushes it a way, or taps a point. It only
// makes pointer events, as the screen of a phone would.
#include <glm/glm.hpp>
#include <optional>

#include "engine/input/pointer.h"

namespace playtest {

class Finger {
 public:
  static constexpr int ID = 1;
  static constexpr float PUSH = 0.8f;  // of the stick's radius: well past the dead zone, inside the rim

  // Holds the stick at `rest` (screen pixels) and pushes it along `stick` (y up the screen); `radius` is the
  // stick's radius in pixels. Zero lets go.
  void Steer(engine::PointerInput& input, glm::vec2 rest, glm::vec2 stick, float radius);
  void Lift(engine::PointerInput& input);
  // Down now, up at the next frame's Release.
  void Tap(engine::PointerInput& input, glm::vec2 at);
  // Lets a tap go up; call at the start of each frame.
  void Release(engine::PointerInput& input);
  bool Down() const { return down_.has_value(); }
  bool Tapping() const { return tapping_; }

 private:
  std::optional<glm::vec2> down_;  // where the finger is on the glass
  bool tapping_ = false;
};

}  // namespace playtest
