#pragma once
// A picture the renderer draws into (a second camera's view, a model's portrait) for the UI to show.
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

struct RenderTexture {
  glm::ivec2 size{256, 256};
  // Filled in by the renderer: its texture name, and how many times it has been drawn (0 until the first).
  uint32_t texture = 0;
  uint64_t drawn = 0;
};

}  // namespace engine
