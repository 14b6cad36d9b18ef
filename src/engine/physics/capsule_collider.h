#pragma once
// A capsule-shaped collider: a cylinder with half-sphere caps along one local axis (y unless told otherwise).
#include "engine/physics/collider.h"

namespace engine {

struct CapsuleShape {
  float radius = 0.5f;
  float height = 2;  // caps included
  int axis = 1;      // 0 x, 1 y, 2 z
  glm::vec3 center{0};
  bool trigger = false;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(CapsuleShape shape = {})
      : Collider(shape.center, shape.trigger), radius_(shape.radius), height_(shape.height), axis_(shape.axis) {}
  float Radius() const { return radius_; }
  float Height() const { return height_; }
  void SetRadius(float radius) {
    radius_ = radius;
    Reshape();
  }
  void SetHeight(float height) {
    height_ = height;
    Reshape();
  }
  ShapeOutline Outline() const override {
    return {.kind = ShapeOutline::Capsule, .radius = radius_, .height = height_, .axis = axis_};
  }

 private:
  float radius_, height_;
  int axis_;
};

}  // namespace engine
