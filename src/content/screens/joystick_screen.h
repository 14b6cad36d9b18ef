#pragma once
// The stick's screen: a canvas under every other screen whose whole area steers, a round base and its knob.
namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace tollmere {
class Joystick;
}

namespace content {

inline constexpr int JOYSTICK_CANVAS_ORDER = -10;  // below the HUD: its buttons take their touches first

tollmere::Joystick& BuildJoystickScreen(engine::Scene& scene, engine::Object* parent = nullptr);

}  // namespace content
