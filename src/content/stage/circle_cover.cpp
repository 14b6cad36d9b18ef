/*
 * Draws the cover as one cut-out item, its round hole centred in the target's canvas rectangle.
 */
#include "content/stage/circle_cover.h"

namespace content {

void CircleCover::Draw(engine::DrawContext& context) {
  engine::DrawItem& item = context.Add(engine::DrawItem::CutOut);
  item.colour = colour;
  if (!hole) return;
  engine::Rect r = hole->CanvasRect();
  glm::vec2 centre = (r.min + r.max) / 2.f;
  // The shorter side decides: 300 by 200 gives a radius of 100.
  float radius = std::max(0.f, std::min(r.max.x - r.min.x, r.max.y - r.min.y) / 2);
  item.hole = {centre - radius, centre + radius};
  item.holeRadius = radius;
}

}  // namespace content
