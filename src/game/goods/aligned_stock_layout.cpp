/*
 * Turns a slot number, counted from 0, into a local position by remainder and whole division, with
 * no state beyond the sizes set on the layout.
 */
#include "game/goods/aligned_stock_layout.h"

namespace tollmere {

glm::quat PlayerBagLayout::GetStockedRotation() const { return engine::FromEuler(STOCKED_EULER); }

glm::vec3 PlayerBagLayout::GetStockedPosition(int order) const {
  if (heightMax <= 0) return {0, sizeY * float(order), 0};
  // With heightMax 10 and both sizes 0.8, order 23 is place 3 of column 2: y 2.4, z -1.6.
  return {0, sizeY * float(order % heightMax), -sizeZ * float(order / heightMax)};
}

glm::quat WorkPlaceStockLayout::GetStockedRotation() const { return engine::FromEuler(STOCKED_EULER); }

glm::vec3 WorkPlaceStockLayout::GetStockedPosition(int order) const {
  int perLayer = size.x * size.z;
  if (perLayer <= 0) return glm::vec3(0);
  int k = order % perLayer;
  // With size.x 3 and size.z 2, order 8 gives k 2 and cell (2, 1, 0); less the centre (1, 0, 0.5)
  // that is (1, 1, -0.5).
  glm::vec3 cell(float(k % size.x), float(order / perLayer), float(k / size.x));
  glm::vec3 centre((size.x - 1) * 0.5f, 0, (size.z - 1) * 0.5f);
  return (cell - centre) * itemSize;
}

float WorkPlaceStockLayout::GetStockHeight(int stockAmount) const {
  int perLayer = size.x * size.z;
  if (perLayer <= 0) return 0;
  int layers = stockAmount / perLayer + (stockAmount % perLayer != 0 ? 1 : 0);
  return itemSize.y * float(layers);
}

}  // namespace tollmere
