#pragma once
// The tutorial's highlight: darkens its whole rect except a rounded hole around a target, and lets pointers
// through only in the hole, so the player can tap nothing but what the tutorial points at.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

struct CutOutSettings {
  glm::vec4 colour = Hex(0x0A1430, 0.7f);
  float padding = 24;  // canvas units of room around the target
  float radius = 40;
};

class CutOut : public Graphic {
 public:
  explicit CutOut(CutOutSettings settings = {}) : settings(settings) {}
  CutOutSettings settings;
  Ref<RectTransform> target;  // no target: the whole rect is dark and nothing gets through
  engine::Rect Hole() const;
  bool Hits(glm::vec2 canvasPoint) const override;
  void Draw(DrawContext& context) override;
};

}  // namespace engine
