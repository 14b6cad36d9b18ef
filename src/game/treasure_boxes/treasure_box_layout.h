#pragma once
// The grid the treasure boxes stand in: columns along x, rows along z, layer upon layer, centred on the parent.
#include "game/goods/aligned_stock_layout.h"

namespace tollmere {

class TreasureBoxLayout : public AlignedStockLayout {
 public:
  glm::ivec3 size{3, 1, 1};  // x: columns, z: rows per layer; y unused. Both at least 1.
  glm::vec3 itemSize{1, 1, 1};
  glm::vec4 gizmoColor{1, 0, 0, 1};

  glm::quat GetStockedRotation() const override { return glm::quat(1, 0, 0, 0); }
  glm::vec3 GetStockedPosition(int order) const override;
};

}  // namespace tollmere
