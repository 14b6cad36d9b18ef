#pragma once
// An immediate-mode UI for developer panels, drawn over everything else. A pass is a function run once a frame
// that calls the controls in order; each call draws its control this frame and says what the pointer did to it:
//
//   gui.OnGui(owner, [&] {
//     gui.BeginArea({{50, 100}, {490, 400}});
//     if (gui.Button("Reset", gui.skin.button)) Reset();
//     on = gui.Toggle(on, "Sound", gui.skin.toggle);
//     gui.EndArea();
//   });
//
// Areas are rects in screen pixels (y down); inside one, controls stack top to bottom, or side by side within
// BeginHorizontal/EndHorizontal, and FlexibleSpace takes up what is left. A control reacts to where it stood in the
// last frame, so what a finger hits is what was on the screen. Pointers that go down on a panel are claimed before
// the canvases see them, so nothing under the panel reacts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/input/pointer.h"
#include "engine/text/text_layout.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

struct GuiStyle {
  float fontSize = 24;
  float fixedWidth = 0, fixedHeight = 0;  // 0: sized by the contents (and as wide as the group, when stacked)
  glm::vec2 padding{8, 6};               // between the edge and the text
  Align align = Align::Centre;
  glm::vec4 text{1};
  glm::vec4 fill{0}, pressed{0}, line{0};  // alpha 0 draws nothing
  glm::vec4 mark{0.36f, 0.82f, 0.42f, 1};  // a toggle's check
  float radius = 6;

  // A copy with a size and a font size of its own, as each panel sizes the skin's styles.
  GuiStyle Sized(float width, float height, float font) const {
    GuiStyle s = *this;
    s.fixedWidth = width, s.fixedHeight = height, s.fontSize = font;
    return s;
  }
};

struct GuiSkin {
  GuiStyle box, button, toggle, textField, label;
  GuiSkin();
};

class Gui : public Lifetime {
 public:
  Gui();  // hooks itself into the running engine's frame
  ~Gui() override;
  static Gui& Get();  // the running engine's

  GuiSkin skin;
  float spacing = 6;  // between neighbouring controls

  // Runs the pass every frame, after layout, until the owner ends.
  Tie OnGui(Lifetime& owner, std::function<void()> pass);

  void BeginArea(Rect area);
  void EndArea();
  void BeginVertical();
  void EndVertical();
  void BeginHorizontal();
  void EndHorizontal();
  void FlexibleSpace();

  bool Button(std::string_view text, const GuiStyle& style);  // true in the frame it is tapped
  bool Toggle(bool on, std::string_view text, const GuiStyle& style);  // the new state
  void TextField(std::string& text, const GuiStyle& style);   // a tap gives it the keyboard
  void Label(std::string_view text, const GuiStyle& style);

  // The keyboard, while a text field has it: typed text goes into the field, backspace takes the last character
  // away, enter lets it go.
  bool WantsTextInput() const { return focus_ != 0; }
  void Type(std::string_view text, const std::vector<int>& keys);
  void ReleaseFocus() { focus_ = 0; }

  // Claims the pointers that go down on what the panels showed last frame, and those they hold.
  void HandlePointers(PointerInput& input);
  void RunPasses();
  // Adds this frame's panels over what is there, in screen pixels.
  void Draw(DrawList& list) const;

  // What the last pass put on the screen: each control's text and rect, in order.
  struct Shown {
    std::string text;
    Rect rect;
  };
  std::vector<Shown> ShownControls() const;

 private:
  enum class Kind { Area, Vertical, Horizontal, Flex, Button, Toggle, TextField, Label };
  struct Node {
    Kind kind;
    int parent = -1;
    std::vector<int> children;
    Rect rect;             // given for an area, worked out for the rest
    glm::vec2 size{0};     // what it needs
    bool stretches = false;  // takes the group's width when stacked, and a share of what is left in a row
    // Controls.
    uint64_t id = 0;
    std::string text;
    GuiStyle style;
    bool on = false, pressed = false;
  };
  struct Held {
    int pointer;
    glm::vec2 from;
  };
  // A pointer let go this frame, and the control it tapped: the topmost that it went down and up on.
  struct Release {
    int control = -1;  // in call order
    uint64_t id = 0;
  };

  int Open(Kind kind);
  void Close(Kind kind);
  int Control(Kind kind, std::string_view text, const GuiStyle& style);
  bool Tapped(const Node& control) const;
  const Rect* LastRect(int index, uint64_t id) const;
  glm::vec2 Measure(std::string_view text, float fontSize) const;
  TextLayout Fit(std::string_view text, float fontSize, glm::vec2 room) const;
  void Resolve();
  glm::vec2 Needs(int node);
  void Place(int node, Rect rect);
  void DrawText(DrawLayer& layer, const Node& control, Rect box) const;
  bool OnPanel(glm::vec2 point) const;

  struct Pass {
    uint64_t id;
    std::function<void()> run;
  };
  std::vector<Pass> passes_;
  uint64_t nextPass_ = 1;
  std::vector<Node> nodes_;     // this frame's, areas first in call order
  std::vector<int> controls_;   // the controls among them, in call order
  std::vector<int> open_;
  std::vector<Node> last_;      // last frame's nodes, kept for hit tests
  std::vector<int> lastControls_;
  std::vector<Rect> backs_;     // each area's backing, as drawn
  std::vector<Held> held_;
  std::vector<Release> releases_;  // this frame's
  uint64_t focus_ = 0;
  std::string typed_;
  std::vector<int> typedKeys_;
};

}  // namespace engine
