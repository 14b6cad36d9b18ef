/*
 * Keeps a weighted list of objects and derives a centre and a radius from it on each call, caching
 * nothing, so moved targets show at once. The group is registered with the camera system while
 * enabled.
 */
#include "engine/camera/target_group.h"

#include "engine/camera/camera_system.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

// Adding a target again updates its entry in place, so it does not count twice in the centre.
void TargetGroup::Add(Object& target, float weight, float radius) {
  for (auto& m : members_)
    if (m.target == &target) {
      m.weight = weight;
      m.radius = radius;
      return;
    }
  members_.push_back({target, weight, radius});
}

void TargetGroup::Remove(Object& target) {
  std::erase_if(members_, [&](const Member& m) { return m.target == &target; });
}

glm::vec3 TargetGroup::Centre() const {
  glm::vec3 sum(0);
  float total = 0;
  for (auto& m : members_)
    if (Object* o = m.target.Get(); o && m.weight > 0) {
      sum += o->Position() * m.weight;
      total += m.weight;
    }
  // Weights 1 and 3 at x = 0 and x = 8 give 24 / 4 = 6. A zero total must not reach the division.
  return total > 0 ? sum / total : GetObject().Position();
}

float TargetGroup::Radius() const {
  glm::vec3 c = Centre();
  float r = 0;
  for (auto& m : members_)
    if (Object* o = m.target.Get(); o && m.weight > 0) r = std::max(r, glm::distance(c, o->Position()) + m.radius);
  return r;
}

void TargetGroup::OnEnable() { Engine::Current().Service<CameraSystem>().Add(*this); }
void TargetGroup::OnDisable() { Engine::Current().Service<CameraSystem>().Remove(*this); }

}  // namespace engine
