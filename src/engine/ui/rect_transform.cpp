/*
 * Turns anchors, pivot, position and size into a rect, and sets those same values for the two
 * common cases, stretched and pinned.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

// In a parent 400 wide, anchors 0 and 1 with size -30 give a width of 370.
Rect RectTransform::Place(const Rect& parent, const RectSettings& s) {
  glm::vec2 span = parent.Size();
  glm::vec2 anchorLo = parent.min + s.anchorMin * span, anchorHi = parent.min + s.anchorMax * span;
  glm::vec2 size = anchorHi - anchorLo + s.size;
  glm::vec2 pivotAt = glm::mix(anchorLo, anchorHi, s.pivot) + s.position;
  glm::vec2 min = pivotAt - s.pivot * size;
  return {min, min + size};
}

void RectTransform::Stretch(glm::vec4 margins) {
  settings.anchorMin = {0, 0};
  settings.anchorMax = {1, 1};
  settings.pivot = {0.5f, 0.5f};
  settings.size = -glm::vec2(margins.x + margins.z, margins.y + margins.w);
  // The centred pivot moves by half the difference: margins of 20 left and 10 right shift it by 5.
  settings.position = glm::vec2(margins.x - margins.z, margins.y - margins.w) * 0.5f;
}

void RectTransform::Pin(glm::vec2 anchor, glm::vec2 position) {
  settings.anchorMin = settings.anchorMax = settings.pivot = anchor;
  settings.position = position;
}

}  // namespace engine
