/*
 * Supplies what graphics share: a draw item prefilled from the context, and a hit test on the
 * rect, which fails without a rect transform.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

DrawItem& DrawContext::Add(DrawItem::Kind kind) {
  // The reference holds only until the next Add, which may reallocate the items.
  DrawItem& item = layer.items.emplace_back();
  item.kind = kind;
  item.rect = rect.CanvasRect();
  item.clip = clip;
  item.alpha = alpha;
  return item;
}

const RectTransform* Graphic::Transform() const { return GetObject().Get<RectTransform>(); }

bool Graphic::Hits(glm::vec2 canvasPoint) const {
  const RectTransform* r = Transform();
  return r && r->CanvasRect().Contains(canvasPoint);
}

}  // namespace engine
