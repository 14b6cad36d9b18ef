#pragma once
// A collider gives its object a shape in the physics world. With a rigidbody on the object or a parent it moves
// with that body; without one it is static and follows its object when the object is moved. Shapes follow the
// object's scale. A trigger reports overlaps and blocks nothing.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

// What a collider asks the world to build, before the object's scale is applied.
struct ShapeOutline {
  enum Kind { Box, Sphere, Capsule };
  Kind kind = Box;
  glm::vec3 size{1};  // a box's full size
  float radius = 0.5f;
  float height = 2;  // a capsule's height, caps included
  int axis = 1;      // a capsule's axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
 public:
  Collider(glm::vec3 center, bool trigger);
  ~Collider() override;

  glm::vec3 Center() const { return center_; }
  void SetCenter(glm::vec3 center);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // The body this collider moves with: the nearest rigidbody on its object or a parent, or none.
  Rigidbody* AttachedRigidbody() const;
  virtual ShapeOutline Outline() const = 0;
  uint64_t Order() const { return order_; }  // creation order: contacts are told in it, the same every run

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Reshape();  // the shape changed: the world rebuilds it before its next step or query

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;
  glm::vec3 center_;
  bool trigger_;
  uint64_t order_;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
