#pragma once
// The circle transition's look: the whole screen in navy but for a round hole the size of its target.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace content {

class CircleCover : public engine::Graphic {
 public:
  engine::Ref<engine::RectTransform> hole;
  glm::vec4 colour = engine::Hex(0x1A2450);
  void Draw(engine::DrawContext& context) override;
};

}  // namespace content
