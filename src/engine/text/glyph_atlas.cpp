/*
 * Packs cells left to right on shelves, each as tall as its tallest cell, and doubles the height
 * when a shelf does not fit.
 */
#include "engine/text/glyph_atlas.h"

namespace engine {

GlyphAtlas::GlyphAtlas(glm::ivec2 size, int maxHeight)
    : size_(size), maxHeight_(maxHeight), pixels_(size_t(size.x) * size.y * CHANNELS, 0) {}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size) {
  glm::ivec2 cell = size + 2 * BORDER;
  if (cell.x > size_.x) return std::nullopt;
  if (shelf_.x + cell.x > size_.x) {
    shelf_ = {0, shelf_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  while (shelf_.y + cell.y > size_.y) {
    if (size_.y * 2 > maxHeight_) return std::nullopt;
    // A pixel's index depends on the width alone, which never changes. By default the height goes
    // 512, 1024, 2048, 4096.
    size_.y *= 2;  // rows keep their place, so the cells handed out stay valid
    pixels_.resize(size_t(size_.x) * size_.y * CHANNELS, 0);
  }
  glm::ivec2 at = shelf_ + BORDER;
  shelf_.x += cell.x;
  shelfHeight_ = std::max(shelfHeight_, cell.y);
  version_++;
  return at;
}

}  // namespace engine
