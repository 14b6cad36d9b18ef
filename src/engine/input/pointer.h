#pragma once
// Pointer input: the mouse and every finger come as the same events, in window pixels (origin top left).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct PointerEvent {
  enum Phase : uint8_t { Down, Move, Up, Cancel };
  int id = 0;  // 0 for the mouse; fingers count from 1
  Phase phase = Down;
  glm::vec2 position{0};
  bool claimed = false;  // taken by a widget; the joystick and the world ignore it
};

// The pointer events of the current frame, filled by the platform (or the playtester) in the Input phase.
struct PointerInput {
  std::vector<PointerEvent> events;
  glm::vec2 screenSize{1080, 1920};  // window pixels
};

}  // namespace engine
