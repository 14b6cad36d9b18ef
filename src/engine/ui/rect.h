#pragma once
// A rectangle in canvas units: y runs down, the origin is the canvas's top left.
#include <glm/glm.hpp>

namespace engine {

struct Rect {
  glm::vec2 min{0}, max{0};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }  // an empty rect holds nothing
  Rect Intersect(const Rect& o) const { return {glm::max(min, o.min), glm::max(glm::max(min, o.min), glm::min(max, o.max))}; }
  bool operator==(const Rect&) const = default;
};

// Scale then offset: how a rect transform's own units map to its canvas (no rotation inside a canvas).
struct Affine2 {
  glm::vec2 scale{1}, offset{0};
  glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
  glm::vec2 Invert(glm::vec2 p) const { return (p - offset) / scale; }
  Rect Apply(const Rect& r) const { return {Apply(r.min), Apply(r.max)}; }
  Affine2 Then(const Affine2& inner) const { return {scale * inner.scale, Apply(inner.offset)}; }
};

}  // namespace engine
