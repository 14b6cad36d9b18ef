#pragma once
// A sprite: a part of a texture the renderer knows by its number (an atlas page, a model's portrait).
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/render_texture.h"

namespace engine {

using TextureId = uint32_t;  // 0 is no texture: images draw their colour alone

struct Sprite {
  TextureId texture = 0;
  glm::vec4 uv{0, 0, 1, 1};  // min u, min v, max u, max v; v runs down the picture
  glm::vec2 pixels{1};       // its size in pixels, for its aspect
  float Aspect() const { return pixels.y > 0 ? pixels.x / pixels.y : 0; }
};

// A picture the renderer drew (a portrait, a camera's view) as a sprite: its rows are bottom up.
inline Sprite PictureSprite(const RenderTexture& picture) {
  return {.texture = picture.texture, .uv = {0, 1, 1, 0}, .pixels = picture.size};
}

}  // namespace engine
