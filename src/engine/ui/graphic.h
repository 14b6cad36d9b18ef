#pragma once
// Something a canvas draws and a pointer can hit. It fills its object's rect transform.
#include "engine/core/component.h"
#include "engine/ui/draw_list.h"

namespace engine {

class UiSystem;
class RectTransform;

// Where a graphic is drawn from, handed to it by the canvas's drawing pass.
struct DrawContext {
  UiSystem& ui;
  DrawLayer& layer;
  const RectTransform& rect;
  float alpha = 1;
  Rect clip;
  DrawItem& Add(DrawItem::Kind kind);
};

class Graphic : public Component {
 public:
  bool hitTarget = true;  // takes pointers (and claims them from the joystick)
  // Whether a point of the canvas falls on this graphic; by default anywhere in its rect.
  virtual bool Hits(glm::vec2 canvasPoint) const;
  virtual void Draw(DrawContext& context) = 0;
  const RectTransform* Transform() const;
};

}  // namespace engine
