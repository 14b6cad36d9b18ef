#pragma once
// Small builders for screens: an element pinned to a point of its parent, a panel, a label, an icon.
// Sizes and places are canvas units of the 1080 x 1920 reference screen.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Camera;
struct RenderTexture;
class Button;
class Text;
}  // namespace engine

namespace content::hud {

inline constexpr glm::vec2 TOP_LEFT{0, 0}, TOP{.5f, 0}, TOP_RIGHT{1, 0}, CENTRE{.5f, .5f}, BOTTOM_LEFT{0, 1},
    BOTTOM{.5f, 1}, BOTTOM_RIGHT{1, 1};

engine::Object& ScreenCanvas(engine::Scene& scene, std::string name, int order = 0, engine::Object* parent = nullptr);
// An element that fills its parent.
engine::Object& Stretched(engine::Object& parent, std::string name);
engine::Object& Put(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, std::string name = "Element");
engine::Object& PanelAt(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        engine::PanelStyle style, std::string name = "Panel");
engine::Text& Label(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, std::string words, float size,
                    uint32_t fill = 0xFFFFFF);
// The button of a screen, heard when pressed.
engine::Button& Pressable(engine::Object& face);
// A wide, rounded button with a label; the label is handed back for the screen to bind.
engine::Button& WideButton(engine::Object& parent, glm::vec2 at, glm::vec2 size, engine::PanelStyle style,
                           std::string name, engine::Text*& label, std::string words, float textSize);
// Plain navy words on the cream panels, without the lettering's outline.
engine::Text& Ink(engine::Text& text);
// A picture the renderer draws (a model's portrait, a camera's view), shown once it has been drawn.
engine::Object& Picture(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        std::shared_ptr<engine::RenderTexture> picture, std::string name = "Picture");
engine::Object& Portrait(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, float size,
                         std::shared_ptr<engine::RenderTexture> picture);

// The camera that films a screen's stage into the screen's picture: it stands at a place of the stage looking at a
// point, sees only the stage's layer over a clear background, and is off until the screen turns it on.
engine::Camera& StageCamera(engine::Object& stage, std::string name, glm::vec3 at, glm::vec3 lookAt,
                            std::shared_ptr<engine::RenderTexture> picture, int layer, float farPlane = 60);

// A sheet of cards in rows under a point of its parent's top edge, and where each card's middle goes on it: the
// rows are centred across the sheet and start just under its top.
struct CardGrid {
  glm::vec2 size, card;
  int columns = 1;
  float space = 0;
  engine::Object& Sheet(engine::Object& parent, float y, engine::PanelStyle style) const;
  glm::vec2 CardAt(int index) const;
};

// Fits the reference screen inside any screen: by width on tall phones, by height on wide ones (a tablet's 3:4), so
// that a window is never cut. It goes on a screen's canvas.
class FitInside : public engine::Component {
 public:
  void LateUpdate() override;
};

// A button that cannot be pressed now is shown faded. It goes on a button's object, with a canvas group.
class FadeWhenOff : public engine::Component {
 public:
  static constexpr float OFF_ALPHA = .45f;
  void LateUpdate() override;
};

}  // namespace content::hud
