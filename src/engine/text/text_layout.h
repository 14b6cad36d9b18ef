#pragma once
// Lays out a text: measures it, wraps it at spaces to a width, breaks it at new lines, aligns its lines and places
// the inline sprites written in it as <sprite name="fruit">. The result is in canvas units, y down, origin at the
// block's top left.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

enum class Align { Start, Centre, End };

struct TextStyle {
  float size = 32;           // the em size
  float maxWidth = 0;        // wrap at this width; 0 never wraps
  Align align = Align::Centre;
  float lineSpacing = 1;     // times the font's line height
  float spriteScale = 1.5f;  // an inline sprite's height, in ems
};

struct TextPiece {
  glm::vec2 at{0}, size{0};  // in the block
  glm::ivec2 atlas{0}, atlasSize{0};  // the glyph's cell; empty for a sprite
  int sprite = -1;           // index into TextLayout::sprites, or -1 for a glyph
  int line = 0;
};

struct TextLine {
  float top = 0, baseline = 0, width = 0;
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  std::vector<std::string> sprites;  // names, in order of first use
  std::vector<TextLine> lines;
  glm::vec2 size{0};                 // the block: wrap width (or widest line) by the lines' height
  float lineHeight = 0;
};

// Width over height of an inline sprite's image; 0 for a name the app does not know (then it takes no room).
using SpriteAspect = std::function<float(std::string_view name)>;

TextLayout LayOut(Font& font, std::string_view text, const TextStyle& style, const SpriteAspect& aspect = {});

}  // namespace engine
