/*
 * Turns a running number into an offset from the grid's centre, filling x first, then z, then the
 * next layer up.
 */
#include "game/treasure_boxes/treasure_box_layout.h"

#include <algorithm>

namespace tollmere {

glm::vec3 TreasureBoxLayout::GetStockedPosition(int order) const {
  int columns = std::max(size.x, 1), rows = std::max(size.z, 1);
  int perLayer = columns * rows;
  int inLayer = order % perLayer;
  glm::vec3 place{static_cast<float>(inLayer % columns), static_cast<float>(order / perLayer),
                  static_cast<float>(inLayer / columns)};
  // With 3 columns, 1 row and items of size 1, order 0 lands at x -1, and order 4 at x 0, y 1.
  glm::vec3 centre{(columns - 1) / 2.f, 0, (rows - 1) / 2.f};
  return (place - centre) * itemSize;
}

}  // namespace tollmere
