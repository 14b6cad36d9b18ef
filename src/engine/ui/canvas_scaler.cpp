/*
 * Computes the canvas scale, falling back to 1 for empty sizes, which have no usable logarithm.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

float CanvasScale(glm::vec2 screen, const ScalerSettings& s) {
  if (screen.x <= 0 || screen.y <= 0 || s.reference.x <= 0 || s.reference.y <= 0) return 1;
  // 2160 by 1920 against 1080 by 1920 gives 1 and 0; match 0.5 then scales by 2^0.5, about 1.41.
  float width = std::log2(screen.x / s.reference.x), height = std::log2(screen.y / s.reference.y);
  return std::exp2(width + (height - width) * glm::clamp(s.match, 0.f, 1.f));
}

}  // namespace engine
