/*
 * Opens a font through FreeType and turns code points into two-layer atlas cells on first request.
 * Get caches whatever Rasterise returns, blank results included, so a code point is tried once.
 * Metrics, kerning and offsets are in pixels at pixelSize, and the caller scales them to the size
 * it draws.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_GLYPH_H

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr float FIXED = 64.f;  // FreeType's 26.6 fixed point

// A stroked bitmap of one glyph, placed relative to the pen.
struct Layer {
  FT_Glyph glyph = nullptr;
  FT_BitmapGlyph Bitmap() const { return reinterpret_cast<FT_BitmapGlyph>(glyph); }
  ~Layer() {
    if (glyph) FT_Done_Glyph(glyph);
  }
};
}  // namespace

// The stroker and the face belong to the library, so they are released before it. The null checks
// let a Load that stopped halfway clean up.
struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<Font> Font::Load(const std::string& path, FontSettings settings) {
  auto face = std::make_unique<Face>();
  if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, path.c_str(), 0, &face->face)) {
    Log::Error("cannot read the font {}", path);
    return nullptr;
  }
  // Width 0 means the same as the height. The size must be set before the constructor runs, since
  // it reads the metrics of that size.
  FT_Set_Pixel_Sizes(face->face, 0, settings.pixelSize);
  FT_Stroker_New(face->library, &face->stroker);
  return std::unique_ptr<Font>(new Font(std::move(face), settings));
}

Font::Font(std::unique_ptr<Face> face, FontSettings settings) : face_(std::move(face)), settings_(settings) {
  const FT_Size_Metrics& m = face_->face->size->metrics;
  ascender_ = m.ascender / FIXED;
  // FreeType counts the descender as negative below the baseline: -960 becomes 15 pixels.
  descender_ = -m.descender / FIXED;
  lineHeight_ = m.height / FIXED;
}

Font::~Font() = default;

const Glyph& Font::Get(char32_t code) {
  auto found = glyphs_.find(code);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(code, Rasterise(code)).first->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  if (!FT_HAS_KERNING(face_->face)) return 0;
  FT_Vector k;
  FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, left), FT_Get_Char_Index(face_->face, right),
                 FT_KERNING_DEFAULT, &k);
  return k.x / FIXED;
}

Glyph Font::Rasterise(char32_t code) {
  FT_Face f = face_->face;
  Glyph glyph;
  if (FT_Load_Char(f, code, FT_LOAD_NO_HINTING)) return glyph;
  glyph.advance = f->glyph->advance.x / FIXED + settings_.tracking;
  Layer layers[GlyphAtlas::CHANNELS];
  const float radii[GlyphAtlas::CHANNELS] = {settings_.fatten, settings_.outline};
  for (int i = 0; i < GlyphAtlas::CHANNELS; i++) {
    // Each pass takes a new copy from the slot, so the outline is stroked from the original letter
    // and not from the fattened one.
    FT_Get_Glyph(f->glyph, &layers[i].glyph);
    if (layers[i].glyph->format != FT_GLYPH_FORMAT_OUTLINE) return glyph;  // a space: nothing to draw
    FT_Stroker_Set(face_->stroker, FT_Fixed(radii[i] * FIXED), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&layers[i].glyph, face_->stroker, false, true);
    FT_Glyph_To_Bitmap(&layers[i].glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
  }
  // The outline layer encloses the fill, so its bitmap sets the cell.
  FT_BitmapGlyph outer = layers[GlyphAtlas::OUTLINE].Bitmap();
  glm::ivec2 corner(outer->left, -outer->top), size(outer->bitmap.width, outer->bitmap.rows);
  if (size.x == 0 || size.y == 0) return glyph;
  auto cell = atlas_.Reserve(size);
  // The advance is already set, so an undrawn glyph leaves a gap and the text keeps its spacing.
  if (!cell) {
    Log::Warning("the glyph atlas is full; U+{:04X} is not drawn", uint32_t(code));
    return glyph;
  }
  for (int i = 0; i < GlyphAtlas::CHANNELS; i++) {
    FT_BitmapGlyph b = layers[i].Bitmap();
    glm::ivec2 shift = glm::ivec2(b->left, -b->top) - corner;
    for (unsigned y = 0; y < b->bitmap.rows; y++)
      for (unsigned x = 0; x < b->bitmap.width; x++) {
        // Shifts the layer's pixel into the outline's cell. The clamp keeps strays off
        // neighbouring cells, and as it can put two pixels on one spot, the stronger wins.
        glm::ivec2 p = glm::clamp(shift + glm::ivec2(x, y), glm::ivec2(0), size - 1);
        uint8_t& to = atlas_.At(*cell + p, i);
        to = std::max(to, b->bitmap.buffer[y * b->bitmap.pitch + x]);
      }
  }
  atlas_.Touch();
  glyph.atlas = *cell;
  glyph.size = size;
  glyph.offset = corner;
  return glyph;
}

}  // namespace engine
