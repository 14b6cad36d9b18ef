#pragma once
// What the UI asks the renderer to draw this frame: per canvas, in order, shapes in canvas units.
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/colour.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace engine {

constexpr uint32_t UI_LINE = 0x26305C;  // the navy of every outline

// The one rounded shape behind every button, pill, bar and bubble.
struct PanelStyle {
  glm::vec4 top{1}, bottom{1};     // fill, blended down the panel
  glm::vec4 line = Hex(UI_LINE);
  float radius = 0;
  float outline = 3;               // line width
  float lip = 0;                   // a darker band at the bottom, as if the panel stood up
  float shine = 0;                 // a light band across the top half
  float shadow = 0.3f;             // strength of the soft shadow below
  float pointer = 0;               // a speech-bubble tip below the middle, this tall
  float dashGap = -9;              // above zero the line breaks into corners, leaving this much of each side open
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

struct GlyphQuad {
  Rect at;                 // canvas units
  glm::ivec2 atlas{0}, atlasSize{0};
  glm::vec2 band{0};       // the top and bottom of the glyph's line, in canvas y: the fill blends across it
};

struct DrawItem {
  enum Kind { Panel, Image, Text, CutOut } kind = Panel;
  Rect rect;                    // canvas units
  Rect clip{{-1e9f, -1e9f}, {1e9f, 1e9f}};
  float alpha = 1;
  PanelStyle panel;
  // Images.
  Sprite sprite;
  glm::vec4 colour{1};
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool fillReversed = false;    // from the right, the bottom, or anticlockwise
  glm::vec4 outlineColour{0};   // a sticker outline around the picture's coverage (icons); alpha 0 for none
  // Text: the fill is blended top to bottom; the outline is drawn twice, once dropped.
  std::vector<GlyphQuad> glyphs;
  glm::vec4 textTop{1}, textBottom{1}, textLine = Hex(UI_LINE);
  float drop = 0;               // canvas units the outline's shadow falls
  bool outlined = true;
  // Cut-outs: the whole rect darkened except a rounded hole.
  Rect hole;
  float holeRadius = 0;
};

struct DrawLayer {
  bool world = false;
  glm::mat4 toClip{1};          // canvas units to clip space (world canvases through the camera)
  std::vector<DrawItem> items;
};

struct DrawList {
  std::vector<DrawLayer> layers;  // in drawing order: world canvases far to near, then screen canvases by order
  const GlyphAtlas* atlas = nullptr;
};

}  // namespace engine
