/*
 * Computes paths, launch speeds and smoothed rotations, and passes layers and flags on to the
 * engine and the preferences. The functions hold no state of their own: the turning speed lives in
 * the caller's deriv, the flags in Prefs. The shorter GetStartVelocity and SmoothDamp only look up
 * gravity or the frame time and call the full versions, so a change to the arithmetic belongs
 * there.
 */
#include "game/foundation/util/util.h"

#include <limits>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/motion/smooth_damp.h"
#include "engine/physics/physics_world.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

engine::Tween ArcPath::TweenArcPath(engine::Object& target, glm::vec3 destination, float time, float height) {
  glm::vec3 from = target.Position();
  // The height counts from the midpoint, not from the higher end: from y 2 to y 4 with height 3,
  // the top is at y 6.
  glm::vec3 top = (from + destination) * 0.5f + glm::vec3(0, height, 0);
  return engine::Tween::Path(target, {top, destination}, time, engine::Space::World).Ease(engine::Ease::Linear);
}

glm::vec3 ProjectileMotion::GetStartVelocity(glm::vec3 src, glm::vec3 dst, float time, glm::vec3 gravity) {
  if (time <= 0) return glm::vec3(0);  // no flight: nothing to launch
  glm::vec3 v = (dst - src) / time;
  // Gravity is taken to act along y alone. On level ground with time 2 and gravity.y -10, v.y
  // becomes 10, which gravity has just used up halfway.
  v.y -= 0.5f * gravity.y * time;
  return v;
}

glm::vec3 ProjectileMotion::GetStartVelocity(glm::vec3 src, glm::vec3 dst, float time) {
  return GetStartVelocity(src, dst, time, engine::PhysicsWorld::Current().Gravity());
}

glm::quat QuaternionUtil::SmoothDamp(glm::quat rot, glm::quat target, glm::vec4& deriv, float time, float deltaTime) {
  if (deltaTime < std::numeric_limits<float>::min()) return rot;
  // Same rotation, same hemisphere: never the long way round.
  float dot = rot.x * target.x + rot.y * target.y + rot.z * target.z + rot.w * target.w;
  if (dot <= 0) target = glm::quat(-target.w, -target.x, -target.y, -target.z);
  glm::vec4 r(engine::SmoothDamp(rot.x, target.x, deriv.x, time, deltaTime),
              engine::SmoothDamp(rot.y, target.y, deriv.y, time, deltaTime),
              engine::SmoothDamp(rot.z, target.z, deriv.z, time, deltaTime),
              engine::SmoothDamp(rot.w, target.w, deriv.w, time, deltaTime));
  // Damping the four parts one by one leaves the unit sphere, so the result is scaled back to
  // length 1; a zero length cannot be.
  float length = glm::length(r);
  if (length <= 0) return rot;
  r /= length;
  deriv -= glm::dot(deriv, r) * r;  // tangent to the unit sphere
  return glm::quat(r.w, r.x, r.y, r.z);
}

glm::quat QuaternionUtil::SmoothDamp(glm::quat rot, glm::quat target, glm::vec4& deriv, float time) {
  return SmoothDamp(rot, target, deriv, time, engine::Time::Delta());
}

void GameObjectUtility::SetLayerRecursively(engine::Object& o, int layer) {
  o.SetLayer(layer);
  for (engine::Object* child : o.Children()) SetLayerRecursively(*child, layer);
}

bool PlayerPrefsBool::GetBool(std::string_view key, bool defaultValue) {
  // A stored number above 0 reads as true, not just 1.
  return Prefs::GetInt(key, defaultValue ? 1 : 0) > 0;
}

void PlayerPrefsBool::SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

}  // namespace tollmere
