#pragma once
// A text on a canvas: the game's lettering, outlined and filled with a top-to-bottom blend, with inline sprites.
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TextSettings {
  std::string text;
  TextStyle style;
  Align vertical = Align::Centre;
  bool wrap = false;            // wrap at the rect's width
  glm::vec4 top{1}, bottom{1};  // the fill, blended down each line
  glm::vec4 line = Hex(UI_LINE);
  bool outlined = true;
  float drop = 0.07f;           // ems the outline's shadow falls
};

class Text : public Graphic {
 public:
  explicit Text(TextSettings s = {}) : settings(std::move(s)) { hitTarget = false; }
  TextSettings settings;
  void SetText(std::string text) { settings.text = std::move(text); }
  const std::string& Get() const { return settings.text; }
  // The laid-out text for the rect's current width (the font comes from the UI system).
  const TextLayout* Layout();
  void Draw(DrawContext& context) override;

 private:
  struct Key {
    std::string text;
    float size = 0, maxWidth = 0, spacing = 0, spriteScale = 0;
    Align align = Align::Start;
    const void* font = nullptr;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  TextLayout layout_;
  bool laidOut_ = false;
};

}  // namespace engine
