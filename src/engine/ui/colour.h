#pragma once
// Colours written as the palette writes them, 0xRRGGBB.
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

constexpr glm::vec4 Hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

}  // namespace engine
