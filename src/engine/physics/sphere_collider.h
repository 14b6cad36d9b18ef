#pragma once
// A sphere-shaped collider. Under a non-uniform scale it takes the largest axis.
#include "engine/physics/collider.h"

namespace engine {

struct SphereShape {
  float radius = 0.5f;
  glm::vec3 center{0};
  bool trigger = false;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(SphereShape shape = {}) : Collider(shape.center, shape.trigger), radius_(shape.radius) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    Reshape();
  }
  ShapeOutline Outline() const override { return {.kind = ShapeOutline::Sphere, .radius = radius_}; }

 private:
  float radius_;
};

}  // namespace engine
