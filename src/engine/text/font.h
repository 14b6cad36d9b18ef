#pragma once
// A font face rasterised on demand into a glyph atlas: each glyph is stroked twice, thinly to fatten the letter
// and thickly for its outline, so the HUD's round lettering reads over any background.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"

namespace engine {

struct FontSettings {
  int pixelSize = 64;        // glyphs are rasterised at this size and scaled when drawn
  float fatten = 1.6f;       // pixels of stroke added to the letter itself
  float outline = 8.6f;      // pixels of outline around the fattened letter
  float tracking = 3;        // extra pixels between letters, at pixelSize
};

struct Glyph {
  glm::ivec2 atlas{0};   // top left of the cell in the atlas
  glm::ivec2 size{0};    // cell size in pixels, outline included
  glm::vec2 offset{0};   // cell's top left from the pen on the baseline (y down)
  float advance = 0;     // pen advance, tracking included
};

class Font {
 public:
  // Opens a font file; returns null (and logs why) if it cannot be read.
  static std::unique_ptr<Font> Load(const std::string& path, FontSettings settings = {});
  ~Font();

  const FontSettings& Settings() const { return settings_; }
  float Ascender() const { return ascender_; }    // pixels above the baseline, at pixelSize
  float Descender() const { return descender_; }  // pixels below it (positive)
  float LineHeight() const { return lineHeight_; }
  // The glyph of a code point, rasterised into the atlas on first use.
  const Glyph& Get(char32_t code);
  float Kerning(char32_t left, char32_t right);
  GlyphAtlas& Atlas() { return atlas_; }
  const GlyphAtlas& Atlas() const { return atlas_; }

 private:
  struct Face;
  Font(std::unique_ptr<Face> face, FontSettings settings);
  Glyph Rasterise(char32_t code);
  std::unique_ptr<Face> face_;
  FontSettings settings_;
  GlyphAtlas atlas_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
};

}  // namespace engine
