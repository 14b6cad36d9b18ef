#pragma once
// Where a UI element sits inside its parent: anchors (fractions of the parent's rect), a pivot (a fraction of its
// own rect), an offset of the pivot from its anchor point and a size added to the anchors' span. A scale about the
// pivot (press feedback, pop-ups) shrinks what it draws and where it can be hit, not its layout.
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
struct CanvasGroup;
class LayoutGroup;
struct RectMask;
struct SafeArea;
class ScrollView;

struct RectSettings {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0};  // the pivot's offset from its anchor point
  glm::vec2 size{100};    // added to the span between the anchors (so with spread anchors it is a margin)
};

class RectTransform : public Component {
 public:
  explicit RectTransform(RectSettings settings = {}) : settings(settings) {}
  RectSettings settings;
  glm::vec2 scale{1};
  float pressScale = 1;  // a button's press feedback, on top of scale (which tweens and pop-ups own)

  // The rect in the parent's own units, from the parent's rect.
  static Rect Place(const Rect& parent, const RectSettings& s);
  // Sets anchors to a stretch over the whole parent with the given margins (left, top, right, bottom).
  void Stretch(glm::vec4 margins = glm::vec4(0));
  // Sets anchors and pivot to one corner or edge, keeping the size: (0, 0) is top left, (1, 1) bottom right.
  void Pin(glm::vec2 anchor, glm::vec2 position = glm::vec2(0));

  // Filled in by the canvas's layout pass.
  const Rect& LocalRect() const { return local_; }         // in the parent's units, before this element's scale
  const Rect& CanvasRect() const { return canvas_; }       // in canvas units, all scales applied
  const Affine2& ToCanvas() const { return toCanvas_; }    // this element's units (those of LocalRect) to the canvas

 private:
  friend class UiSystem;
  Rect local_, canvas_;
  Affine2 toCanvas_;
  // The element's other layout components, as the layout last found them on its object.
  struct Parts {
    Canvas* canvas = nullptr;
    LayoutGroup* group = nullptr;
    SafeArea* safeArea = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    ScrollView* scroll = nullptr;
    RectMask* mask = nullptr;
  } parts_;
  uint64_t partsVersion_ = ~0ull;  // the object's components version they were found at
};

}  // namespace engine
