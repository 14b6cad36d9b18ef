#pragma once
// Lays its children out in a row, a column or a grid, with spacing and padding, and can grow to fit them
// (a scroll view's content, a bubble with one line per good).
#include "engine/core/component.h"
#include "engine/text/text_layout.h"

namespace engine {

struct LayoutSettings {
  enum Kind { Horizontal, Vertical, Grid } kind = Vertical;
  glm::vec2 spacing{0};
  glm::vec4 padding{0};    // left, top, right, bottom
  Align align = Align::Start;  // across the flow: top, middle or bottom of a row; left, middle or right of a column
  glm::vec2 cell{100};     // grid cells
  int columns = 0;         // grid: 0 fits as many as the width takes
  bool fit = false;        // grow (or shrink) to the children along the flow
};

class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(LayoutSettings settings = {}) : settings(settings) {}
  LayoutSettings settings;
  // The size the children need, padding included.
  glm::vec2 Needed(glm::vec2 available) const;
  // Places the active children inside a rect of `size` (this element's own size).
  void Arrange(glm::vec2 size) const;

 private:
  int Columns(float width) const;
};

}  // namespace engine
