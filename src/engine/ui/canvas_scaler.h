#pragma once
// Fits a canvas drawn for a reference size to a screen: the canvas is as wide as the reference (match 0), as tall
// (match 1), or a blend of the two in between, taken in log space so that halving one side and doubling the other
// cancel out.
#include <glm/glm.hpp>

namespace engine {

struct ScalerSettings {
  static constexpr glm::vec2 REFERENCE{1080, 1920};
  glm::vec2 reference = REFERENCE;
  float match = 0;  // 0 matches width, 1 height
};

// Screen pixels per canvas unit.
float CanvasScale(glm::vec2 screen, const ScalerSettings& s);

}  // namespace engine
