#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"

namespace engine {
namespace {
// A shape scaled to nothing (a good shrinking away) keeps this much, so that Bullet never sees a degenerate shape.
constexpr float MIN_EXTENT = 1e-3f;
}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ShapeSpec& spec, glm::vec3 scale) {
  glm::vec3 s = glm::abs(scale);
  switch (spec.kind) {
    case ShapeSpec::Box: {
      glm::vec3 half = glm::max(glm::abs(spec.size) * s * 0.5f, glm::vec3(MIN_EXTENT));
      return std::make_unique<btBoxShape>(Bt(half));  // Bullet shrinks its margin to suit small boxes
    }
    case ShapeSpec::Sphere:
      return std::make_unique<btSphereShape>(std::max(spec.radius * std::max({s.x, s.y, s.z}), MIN_EXTENT));
    case ShapeSpec::Capsule: {
      int axis = std::clamp(spec.axis, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; i++)
        if (i != axis) across = std::max(across, s[i]);
      float radius = std::max(spec.radius * across, MIN_EXTENT);
      float cylinder = std::max(spec.height * s[axis] - 2 * radius, 0.f);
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
