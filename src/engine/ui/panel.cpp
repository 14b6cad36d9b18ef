#include "engine/ui/panel.h"

#include "engine/ui/rect_transform.h"

namespace engine {

bool Panel::Hits(glm::vec2 p) const {
  const RectTransform* r = Transform();
  if (!r || !r->CanvasRect().Contains(p)) return false;
  // The same rounded box the shader draws, in canvas units (scales are uniform for panels).
  glm::vec2 half = r->CanvasRect().Size() * 0.5f;
  float radius = std::min(style.radius * r->ToCanvas().scale.x, std::min(half.x, half.y));
  glm::vec2 q = glm::abs(p - r->CanvasRect().Centre()) - half + radius;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius <= 0;
}

}  // namespace engine
