#pragma once
// The glyph atlas: rasterised glyphs kept in CPU memory, two bytes a pixel (fill, outline). The renderer uploads it
// again whenever its version changes.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class GlyphAtlas {
 public:
  static constexpr int CHANNELS = 2;  // fill, outline
  static constexpr int FILL = 0;
  static constexpr int OUTLINE = 1;

  explicit GlyphAtlas(glm::ivec2 size = {1024, 512}, int maxHeight = 4096);

  // A free cell of `size` pixels, with a pixel of clear border around it; grows the atlas downwards when full.
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  uint8_t& At(glm::ivec2 p, int channel) { return pixels_[(p.y * size_.x + p.x) * CHANNELS + channel]; }
  uint8_t At(glm::ivec2 p, int channel) const { return pixels_[(p.y * size_.x + p.x) * CHANNELS + channel]; }
  void Touch() { version_++; }

  glm::ivec2 Size() const { return size_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  uint64_t Version() const { return version_; }

 private:
  static constexpr int BORDER = 1;
  glm::ivec2 size_;
  int maxHeight_;
  std::vector<uint8_t> pixels_;
  glm::ivec2 shelf_{0};  // where the next cell goes on the current shelf
  int shelfHeight_ = 0;
  uint64_t version_ = 1;
};

}  // namespace engine
