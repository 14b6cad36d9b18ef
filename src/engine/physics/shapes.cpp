#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"

namespace engine {
namespace {
// A shape scaled to nothing (a good shrinking away) keeps this much, so that Bullet never sees a degenerate shape.
constexpr float MIN_EXTENT = 1e-3f;
}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ShapeOutline& outline, glm::vec3 scale) {
  glm::vec3 s = glm::abs(scale);
  switch (outline.kind) {
    case ShapeOutline::Box: {
      glm::vec3 half = glm::max(glm::abs(outline.size) * s * 0.5f, glm::vec3(MIN_EXTENT));
      return std::make_unique<btBoxShape>(Bt(half));  // Bullet shrinks its margin to suit small boxes
    }
    case ShapeOutline::Sphere:
      return std::make_unique<btSphereShape>(std::max(outline.radius * std::max({s.x, s.y, s.z}), MIN_EXTENT));
    case ShapeOutline::Capsule: {
      int axis = std::clamp(outline.axis, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; i++)
        if (i != axis) across = std::max(across, s[i]);
      float radius = std::max(outline.radius * across, MIN_EXTENT);
      float cylinder = std::max(outline.height * s[axis] - 2 * radius, 0.f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
  }
  return nullptr;
}

btTransform ColliderPose(const Collider& c) {
  const Object& o = c.GetObject();
  return btTransform(Bt(o.Rotation()), Bt(o.TransformPoint(c.Center())));
}

}  // namespace engine
