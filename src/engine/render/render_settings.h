#pragma once
// How the world is drawn: the sun, the quality level, the render scale, shadows and multisampling.
#include <glm/glm.hpp>

namespace engine {

struct RenderSettings {
  static constexpr int SHADOW_MAP_SIZE = 1024;
  static constexpr int BEST_QUALITY = 0, MEDIUM_QUALITY = 1, LOW_QUALITY = 2;
  static constexpr int MSAA_SAMPLES = 4;
  static constexpr float MIN_SCALE = .25f, MAX_SCALE = 2;

  // Towards the sun: from the upper left, a little behind the camera, so the faces we see are lit.
  glm::vec3 sun = glm::normalize(glm::vec3(-.46f, .95f, -.55f));
  int quality = BEST_QUALITY;
  int targetFrameRate = 60;  // frames a second the app aims for; it waits out what is left of a frame
  float renderScale = 1;  // the 3D world draws at this fraction of the screen's pixels, then is stretched
  bool shadows = true;
  int msaa = MSAA_SAMPLES;
  glm::vec2 shadowReach{20, 26};  // half the width and depth of ground around the camera's target that casts

  // Shadows and samples follow the quality level: 0 has both, 1 drops the samples, 2 drops the shadows too.
  void SetQuality(int level);
};

// The size the world is drawn at for a screen: never below one pixel, rounded to the nearest.
glm::ivec2 ScaledSize(glm::ivec2 screen, float renderScale);

}  // namespace engine
