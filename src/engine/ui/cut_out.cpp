#include "engine/ui/cut_out.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect CutOut::Hole() const {
  if (!target) return {};
  // The room around the target shrinks with it, so a hole tweened to scale 0 closes completely.
  Rect r = target->CanvasRect();
  glm::vec2 room = settings.padding * target->scale;
  return {r.min - room, r.max + room};
}

bool CutOut::Hits(glm::vec2 p) const {
  if (!Graphic::Hits(p)) return false;
  return !target || !Hole().Contains(p);
}

void CutOut::Draw(DrawContext& context) {
  DrawItem& item = context.Add(DrawItem::CutOut);
  item.colour = settings.colour;
  item.hole = Hole();
  item.holeRadius = settings.radius;
}

}  // namespace engine
