#include "engine/ui/cut_out.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect CutOut::Hole() const {
  if (!target) return {};
  Rect r = target->CanvasRect();
  return {r.min - settings.padding, r.max + settings.padding};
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
