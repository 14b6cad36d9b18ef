/*
 * Keeps a box's size and reports it through Outline, leaving centre and trigger flag to Collider.
 */
#pragma once
// A box-shaped collider.
#include "engine/physics/collider.h"

namespace engine {

struct BoxShape {
  glm::vec3 size{1};
  glm::vec3 center{0};
  bool trigger = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(BoxShape shape = {}) : Collider(shape.center, shape.trigger), size_(shape.size) {}
  glm::vec3 Size() const { return size_; }
  void SetSize(glm::vec3 size) {
    // Stored before Reshape, so an Outline read from then on gives the new size.
    size_ = size;
    Reshape();
  }
  ShapeOutline Outline() const override { return {.kind = ShapeOutline::Box, .size = size_}; }

 private:
  glm::vec3 size_;
};

}  // namespace engine
