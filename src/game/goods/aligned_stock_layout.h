#pragma once
// Where each slot of a stock lies, local to the layout parent that holds the placed goods.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace tollmere {

class AlignedStockLayout : public engine::Component {
 public:
  engine::Ref<engine::Object> layoutParent;

  engine::Object* LayoutParent() const { return layoutParent.Get(); }
  virtual glm::quat GetStockedRotation() const = 0;
  virtual glm::vec3 GetStockedPosition(int order) const = 0;
  virtual float GetStockHeight(int stockAmount) const { return 0; }
};

// The bag: a column of heightMax goods upwards, then the next column behind. Our rigs are unscaled, so the
// spacing is a good's size, not the hundredth of it that a rig scaled by 100 would want.
class PlayerBagLayout : public AlignedStockLayout {
 public:
  static constexpr glm::vec3 STOCKED_EULER{90, 0, 90};
  int heightMax = 10;
  float sizeZ = 0.8f;
  float sizeY = 0.8f;

  glm::quat GetStockedRotation() const override;
  glm::vec3 GetStockedPosition(int order) const override;
};

// A work-place stock: rows along x, then along z, centred on the parent, then layer upon layer.
class WorkPlaceStockLayout : public AlignedStockLayout {
 public:
  static constexpr glm::vec3 STOCKED_EULER{90, 0, 90};
  glm::ivec3 size{3, 1, 2};  // x: slots per row, z: rows per layer; y unused
  glm::vec3 itemSize{1, 1, 1};

  glm::quat GetStockedRotation() const override;
  glm::vec3 GetStockedPosition(int order) const override;
  float GetStockHeight(int stockAmount) const override;  // the layers begun, times the slot height
};

}  // namespace tollmere
