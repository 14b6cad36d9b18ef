/*
 * Builds the on-screen stick: a canvas, an area stretched over it, and a round base with the knob
 * as its child. The Joystick component sits on the area and gets the rects of base and knob to
 * work with. Nothing here handles touches; the function only creates, styles and connects the
 * pieces.
 */
#include "content/screens/joystick_screen.h"

#include "content/ui/hud_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "game/player/joystick.h"

namespace content {
namespace {

constexpr float BASE_SIZE = 320, KNOB_SIZE = 150;
// Where the base rests when no finger holds it: low in the middle, under the thumb.
constexpr glm::vec2 REST_ANCHOR{0.5f, 1}, REST_POSITION{0, -420};

// A radius of half the size makes the panel a circle, so the radius follows BASE_SIZE.
const engine::PanelStyle BASE_LOOK{.top = engine::Hex(0x1E3468, .35f), .bottom = engine::Hex(0x1E3468, .35f),
                                   .line = engine::Hex(0xFFFFFF, .7f), .radius = BASE_SIZE / 2, .outline = 6,
                                   .shadow = 0};
const engine::PanelStyle KNOB_LOOK{.top = engine::Hex(0xFFFFFF, .95f), .bottom = engine::Hex(0xE4ECFF, .95f),
                                   .radius = KNOB_SIZE / 2, .outline = 4.5f, .shadow = .3f};

// The stick's pieces are seen, never hit: the touch must reach the stick, not the UI.
engine::Panel& Round(engine::Object& o, const engine::PanelStyle& look) {
  auto& panel = o.Add<engine::Panel>(look);
  panel.hitTarget = false;
  return panel;
}

}  // namespace

tollmere::Joystick& BuildJoystickScreen(engine::Scene& scene, engine::Object* parent) {
  engine::Object& canvas = hud::ScreenCanvas(scene, "Joystick Canvas", JOYSTICK_CANVAS_ORDER, parent);
  engine::Object& area = hud::Stretched(canvas, "Joystick Area");
  engine::Object& base = scene.Create("Joystick Parent", &area);
  // Equal anchors pin the base to one point instead of stretching it with the screen. Its size
  // isn't set here but goes to the Joystick in its settings.
  auto& baseRect = base.Add<engine::RectTransform>(
      engine::RectSettings{.anchorMin = REST_ANCHOR, .anchorMax = REST_ANCHOR, .position = REST_POSITION});
  Round(base, BASE_LOOK);
  engine::Object& knob = scene.Create("Joystick", &base);
  auto& knobRect = knob.Add<engine::RectTransform>();
  Round(knob, KNOB_LOOK);

  // The stick is on the stretched area and not on the base, so that steering can begin away from
  // the base.
  auto& stick = area.Add<tollmere::Joystick>(tollmere::JoystickSettings{
      .anchorState = tollmere::AnchorState::None,
      .hideState = tollmere::HideState::AutoHide,
      .joystickParentSize = BASE_SIZE,
      .joystickSize = KNOB_SIZE,
  });
  stick.joystickParent = baseRect;
  stick.joystick = knobRect;
  return stick;
}

}  // namespace content
