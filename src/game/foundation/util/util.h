#pragma once
// Small shared helpers: arcs for flying goods, launch speeds for thrown goods, smoothed turning, colours,
// layers and stored flags.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace tollmere {

namespace ArcPath {
// From where the target is now, over the midpoint raised by `height`, to the destination; linear in time. The
// curve is the tween library's Catmull-Rom path, measured at ten samples a segment.
engine::Tween TweenArcPath(engine::Object& target, glm::vec3 destination, float time, float height);
}  // namespace ArcPath

namespace ProjectileMotion {
// The launch velocity that carries a body from src to dst in `time` seconds under gravity.
glm::vec3 GetStartVelocity(glm::vec3 src, glm::vec3 dst, float time, glm::vec3 gravity);
// Under the physics world's gravity.
glm::vec3 GetStartVelocity(glm::vec3 src, glm::vec3 dst, float time);
}  // namespace ProjectileMotion

namespace QuaternionUtil {
// Critically damped smoothing of a rotation; `deriv` is the caller's to keep between frames.
glm::quat SmoothDamp(glm::quat rot, glm::quat target, glm::vec4& deriv, float time, float deltaTime);
glm::quat SmoothDamp(glm::quat rot, glm::quat target, glm::vec4& deriv, float time);  // the frame's time
}  // namespace QuaternionUtil

namespace ColorExtension {
inline glm::vec4 WithAlpha(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }
}  // namespace ColorExtension

namespace GameObjectUtility {
// The object, then each child in order, depth first.
void SetLayerRecursively(engine::Object& o, int layer);
}  // namespace GameObjectUtility

namespace PlayerPrefsBool {
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);  // written with the next commit of the preferences
}  // namespace PlayerPrefsBool

}  // namespace tollmere
