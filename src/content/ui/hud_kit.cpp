/*
 * Builds HUD elements as child objects of a given parent, each with a RectTransform and the
 * components its kind needs. Put is the base that PanelAt, Label and Picture go through;
 * WideButton then combines PanelAt, Label and Pressable. CardGrid holds only measurements, so its
 * sheet and its card places agree as long as both come from the same values. The two components at
 * the end work out a canvas setting and a group's alpha afresh in LateUpdate, so a changed window
 * or button state needs no notice to them.
 */
#include "content/ui/hud_kit.h"

#include "content/ui/styles.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/hud/elastic_button.h"

namespace content::hud {
namespace {

}  // namespace

engine::Object& ScreenCanvas(engine::Scene& scene, std::string name, int order, engine::Object* parent) {
  engine::Object& o = scene.Create(std::move(name), parent);
  o.Add<engine::Canvas>(engine::CanvasSettings{.order = order});
  o.Add<engine::RectTransform>();
  return o;
}

engine::Object& Put(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, std::string name) {
  engine::Object& o = parent.GetScene().Create(std::move(name), &parent);
  // Both anchors are the same point, so size is the element's own size and does not depend on the
  // parent's.
  o.Add<engine::RectTransform>(
      engine::RectSettings{.anchorMin = anchor, .anchorMax = anchor, .position = at, .size = size});
  return o;
}

engine::Object& PanelAt(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        engine::PanelStyle style, std::string name) {
  engine::Object& o = Put(parent, anchor, at, size, std::move(name));
  // A radius of 0 means none was chosen, and half the shorter side gives a pill: 300 x 80 gets 40.
  // The style is a copy, so the palette constant passed in is untouched.
  if (style.radius == 0) style.radius = std::min(size.x, size.y) / 2;
  o.Add<engine::Panel>(style);
  return o;
}

engine::Text& Label(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, std::string words, float size,
                    uint32_t fill) {
  // The box grows with the letters: size 40 gives 480 x 60.
  engine::Object& o = Put(parent, anchor, at, {size * 12, size * 1.5f}, "Label");
  return o.Add<engine::Text>(
      engine::TextSettings{.text = std::move(words), .style = {.size = size}, .bottom = engine::Hex(fill)});
}

engine::Object& Stretched(engine::Object& parent, std::string name) {
  engine::Object& o = parent.GetScene().Create(std::move(name), &parent);
  o.Add<engine::RectTransform>().Stretch();
  return o;
}

engine::Button& WideButton(engine::Object& parent, glm::vec2 at, glm::vec2 size, engine::PanelStyle style,
                           std::string name, engine::Text*& label, std::string words, float textSize) {
  engine::Object& face = PanelAt(parent, CENTRE, at, size, style, std::move(name));
  // Set after PanelAt, so it replaces both the style's radius and the pill fallback: a button 100
  // high gets 36.
  face.Get<engine::Panel>()->style.radius = size.y * 0.36f;
  label = &Label(face, CENTRE, {0, -4}, std::move(words), textSize);
  return Pressable(face);
}

engine::Button& Pressable(engine::Object& face) {
  face.Add<tollmere::ElasticButton>();
  return face.Add<engine::Button>();
}

engine::Text& Ink(engine::Text& text) {
  // Both ends of the gradient get one colour, so the fill is flat. The text is changed in place
  // and handed back, so the call can wrap Label.
  text.settings.top = text.settings.bottom = engine::Hex(styles::INK);
  text.settings.outlined = false;
  return text;
}

engine::Object& Picture(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        std::shared_ptr<engine::RenderTexture> picture, std::string name) {
  engine::Object& o = Put(parent, anchor, at, size, std::move(name));
  // Clear until the picture is there, so no grey square shows for a frame.
  o.Add<engine::Image>(engine::ImageSettings{.keepAspect = true, .picture = std::move(picture)});
  return o;
}

engine::Object& Portrait(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, float size,
                         std::shared_ptr<engine::RenderTexture> picture) {
  return Picture(parent, anchor, at, glm::vec2(size), std::move(picture), "Portrait");
}

engine::Camera& StageCamera(engine::Object& stage, std::string name, glm::vec3 at, glm::vec3 lookAt,
                            std::shared_ptr<engine::RenderTexture> picture, int layer, float farPlane) {
  constexpr float NEAR_PLANE = .3f;
  engine::Object& eye = stage.GetScene().Create(std::move(name), &stage);
  eye.SetLocalPosition(at);
  // The direction depends on where the eye stands, so the place is set first.
  eye.LookAt(lookAt);
  auto& camera = eye.Add<engine::Camera>();
  camera.target = std::move(picture);
  // The layer is an index, not a mask: 3 becomes 8. It has to lie between 0 and 31 for the shift
  // to be valid.
  camera.layers = 1u << layer;
  camera.clearColour = glm::vec4(0);
  camera.nearPlane = NEAR_PLANE;
  camera.farPlane = farPlane;
  camera.SetEnabled(false);
  return camera;
}

engine::Object& CardGrid::Sheet(engine::Object& parent, float y, engine::PanelStyle style) const {
  engine::Object& sheet = PanelAt(parent, TOP, {0, y}, size, style, "Cards");
  // With the pivot on the top edge, y places the sheet's top rather than its middle.
  sheet.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  sheet.Get<engine::Panel>()->style.radius = 40;
  sheet.Get<engine::Panel>()->hitTarget = false;
  return sheet;
}

// Gives a card's middle from the sheet's top left corner. With a sheet 1000 wide, cards of 200 x
// 260, 4 columns and a space of 20, a row is 860 across and starts at {170, 144}; index 5 is
// column 1 of row 1, at {390, 424}. Columns must not be 0, since the index is divided by it.
glm::vec2 CardGrid::CardAt(int index) const {
  constexpr float TOP_MARGIN = 14;
  float across = columns * card.x + (columns - 1) * space;
  float left = (size.x - across) / 2 + card.x / 2, top = TOP_MARGIN + card.y / 2;
  return {left + (index % columns) * (card.x + space), top + (index / columns) * (card.y + space)};
}

void FitInside::LateUpdate() {
  glm::vec2 screen = engine::UiSystem::Get().screen.size;
  auto* canvas = GetObject().Get<engine::Canvas>();
  if (!canvas || screen.y <= 0) return;
  glm::vec2 reference = canvas->settings.scaler.reference;
  // Against 1080 x 1920 (.5625), a 1536 x 2048 tablet is .75 and matches by height, a 1080 x 2400
  // phone is .45 and matches by width.
  canvas->settings.scaler.match = screen.x / screen.y > reference.x / reference.y ? 1.f : 0.f;
}

void FadeWhenOff::LateUpdate() {
  auto* button = GetObject().Get<engine::Button>();
  auto* group = GetObject().Get<engine::CanvasGroup>();
  // Alpha is written on each run, so another fade on the same group would be overwritten. Without
  // a button or a group nothing happens.
  if (button && group) group->alpha = button->interactable ? 1 : OFF_ALPHA;
}

}  // namespace content::hud
