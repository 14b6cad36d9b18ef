/*
 * Turns a quality level into shadow and sample settings, and sizes the world's picture.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderSettings::SetQuality(int level) {
  quality = std::clamp(level, BEST_QUALITY, LOW_QUALITY);
  msaa = quality == BEST_QUALITY ? MSAA_SAMPLES : 0;
  shadows = quality != LOW_QUALITY;
}

glm::ivec2 ScaledSize(glm::ivec2 screen, float renderScale) {
  float scale = std::clamp(renderScale, RenderSettings::MIN_SCALE, RenderSettings::MAX_SCALE);
  // Half scale on 1001 by 1 gives 501 by 1, as halves round away from zero.
  glm::ivec2 size{std::lround(screen.x * scale), std::lround(screen.y * scale)};
  return glm::max(size, glm::ivec2(1));
}

}  // namespace engine
