#pragma once
// A rounded panel: every button face, pill, bar and bubble of the HUD.
#include "engine/ui/graphic.h"

namespace engine {

class Panel : public Graphic {
 public:
  explicit Panel(PanelStyle style = {}) : style(style) {}
  PanelStyle style;
  bool Hits(glm::vec2 canvasPoint) const override;  // the rounded corners are not part of it
  void Draw(DrawContext& context) override { context.Add(DrawItem::Panel).panel = style; }
};

}  // namespace engine
