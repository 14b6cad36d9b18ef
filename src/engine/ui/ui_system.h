#pragma once
// The UI of the running engine: lays out every canvas of the loaded scenes (in the Layout phase), routes this
// frame's pointers to the widgets under them (in the Input phase, marking those it takes as claimed) and gathers
// what to draw. Layout and hit testing need no window.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/input/pointer.h"
#include "engine/text/font.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class PointerTarget;
class RectTransform;
class TextField;

// The screen the UI is drawn on, set by the app each frame.
struct UiScreen {
  glm::vec2 size{1080, 1920};      // pixels, as pointer positions are given
  glm::vec4 safeInsets{0};         // pixels kept clear at the left, top, right and bottom
  glm::mat4 camera{1};             // world to clip space, for world canvases
  glm::quat cameraRotation{1, 0, 0, 0};  // world canvases turn to face the camera this way
  // Where the HUD's buttons and labels stand, in pixels. A world canvas facing the camera whose point is on screen
  // is moved out of them, so that no button hides a bubble and no label runs into one. The HUD sets them.
  std::vector<Rect> keepOut;
};

struct UiHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  glm::vec2 at{0};  // canvas units
};

class UiSystem : public Lifetime {
 public:
  UiSystem();  // hooks itself into the running engine's frame
  ~UiSystem() override;
  static UiSystem& Get();  // the running engine's

  UiScreen screen;
  void SetFont(std::unique_ptr<Font> font) { font_ = std::move(font); }
  Font* TextFont() const { return font_.get(); }
  // The pictures that texts name as <sprite name="...">.
  void AddSprite(std::string name, Sprite sprite) { sprites_[std::move(name)] = sprite; }
  const Sprite* FindSprite(std::string_view name) const;

  void Layout();
  // A canvas going live and going away (its OnEnable and OnDisable).
  void Join(Canvas& canvas);
  void Leave(Canvas& canvas);
  void HandlePointers(PointerInput& input);
  // Typed text and keys (as the platform reports them) for the focused text field.
  void Type(std::string_view text, const std::vector<int>& keys);
  bool WantsTextInput() const;
  TextField* FocusedField() const;
  void SetFocus(TextField* field);

  // The topmost graphic under a point of the screen, as last laid out.
  UiHit HitAt(glm::vec2 screenPoint) const;
  DrawList Draw();

 private:
  struct Node {
    Ref<Object> object;
    Ref<RectTransform> rect;
    Rect clip;
    float alpha = 1;
    bool blocks = true;
  };
  struct Laid {
    Ref<Canvas> canvas;
    glm::mat4 toClip{1};
    int order = 0;
    std::vector<Node> nodes;
  };
  void KeepOutOfHud(Canvas& canvas, Laid& laid);
  struct Capture {
    Ref<PointerTarget> target;
    Ref<Canvas> canvas;
    glm::vec2 pressed{0};
    bool widget = false;  // whether it went down on a widget, not just on a graphic
  };
  void LayOutCanvas(Canvas& canvas);
  static const RectTransform::Parts& PartsOf(RectTransform& rect);
  void Visit(Laid& laid, Object& object, RectTransform* parent, const Rect& parentRect, const Affine2& parentToCanvas,
             Rect clip, float alpha, bool blocks);
  std::optional<glm::vec2> ToCanvas(const Canvas& canvas, glm::vec2 screenPoint) const;
  PointerTarget* TargetOf(Graphic* graphic) const;
  void Press(PointerEvent& e);
  void Move(PointerEvent& e, Capture& c);

  std::unique_ptr<Font> font_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<Laid> laid_;
  // The live canvases, in the order a walk of the loaded scenes would meet them; sorted again when one joins or an
  // object of a scene changes its place in the tree.
  std::vector<Ref<Canvas>> canvases_;
  bool canvasesSorted_ = false;
  uint64_t orderSeen_ = 0;
  std::unordered_map<int, Capture> captures_;
  Ref<TextField> focused_;
};

}  // namespace engine
