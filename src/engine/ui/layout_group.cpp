/*
 * Measures and places the active children of a layout group. Needed adds up their sizes for a
 * group that fits itself to them, and Arrange writes positions into their settings, so it has to
 * run before the layout pass places those children. Both get their children from the same filter
 * and their column count from the same rule, which keeps the measured size and the arrangement in
 * step.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// A child that is switched off or has no rect transform is left out and leaves no gap.
std::vector<RectTransform*> Laid(const Object& o) {
  std::vector<RectTransform*> found;
  for (Object* child : o.Children())
    if (child->ActiveSelf())
      if (auto* r = child->Get<RectTransform>()) found.push_back(r);
  return found;
}
float Across(Align a, float room) { return a == Align::Start ? 0 : a == Align::Centre ? room / 2 : room; }
}  // namespace

int LayoutGroup::Columns(float width) const {
  if (settings.columns > 0) return settings.columns;
  // One spacing is added because n columns have n - 1 gaps. With width 320, padding 10 a side,
  // cells of 100 and spacing 10, inner is 310 and 310 / 110 gives 2 columns.
  float inner = width - settings.padding.x - settings.padding.z + settings.spacing.x;
  return std::max(1, int(inner / (settings.cell.x + settings.spacing.x)));
}

glm::vec2 LayoutGroup::Needed(glm::vec2 available) const {
  auto children = Laid(GetObject());
  glm::vec2 pad(settings.padding.x + settings.padding.z, settings.padding.y + settings.padding.w);
  if (children.empty()) return pad;
  glm::vec2 total(0);
  int n = int(children.size());
  if (settings.kind == LayoutSettings::Grid) {
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns take 3 rows.
    int cols = Columns(available.x), rows = (n + cols - 1) / cols;
    total = {std::min(cols, n) * settings.cell.x + (std::min(cols, n) - 1) * settings.spacing.x,
             rows * settings.cell.y + (rows - 1) * settings.spacing.y};
  } else {
    int flow = settings.kind == LayoutSettings::Horizontal ? 0 : 1;
    for (auto* c : children) {
      total[flow] += c->settings.size[flow];
      total[1 - flow] = std::max(total[1 - flow], c->settings.size[1 - flow]);
    }
    total[flow] += (n - 1) * settings.spacing[flow];
  }
  return total + pad;
}

void LayoutGroup::Arrange(glm::vec2 size) const {
  glm::vec2 start(settings.padding.x, settings.padding.y);
  glm::vec2 inner = size - start - glm::vec2(settings.padding.z, settings.padding.w);
  auto children = Laid(GetObject());
  if (settings.kind == LayoutSettings::Grid) {
    int cols = Columns(size.x);
    for (size_t i = 0; i < children.size(); i++) {
      glm::vec2 cell(i % cols, i / cols);
      // Child 5 in 3 columns goes to column 2, row 1, both counted from 0.
      children[i]->Pin({0, 0}, start + cell * (settings.cell + settings.spacing));
      children[i]->settings.size = settings.cell;
    }
    return;
  }
  int flow = settings.kind == LayoutSettings::Horizontal ? 0 : 1, across = 1 - flow;
  float pen = start[flow];
  for (auto* c : children) {
    glm::vec2 at;
    at[flow] = pen;
    at[across] = start[across] + Across(settings.align, inner[across] - c->settings.size[across]);
    // Pinning brings the anchors together, so settings.size is the child's whole size, as the sums
    // here assume.
    c->Pin({0, 0}, at);
    pen += c->settings.size[flow] + settings.spacing[flow];
  }
}

}  // namespace engine
