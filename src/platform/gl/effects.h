#pragma once
// Particles, trails and lines: blended over the lit world, built anew on the CPU every frame.
#include <string>
#include <vector>

#include "engine/render/render_world.h"
#include "platform/gl/gl_util.h"

namespace platform::gl {

class Effects {
 public:
  static constexpr float TRAIL_MIN_WIDTH = 1e-4f;
  bool Build(std::string& error);
  // Draws everything the camera sees; returns how many particles that was.
  int Draw(const engine::RenderWorld& world, const glm::mat4& view, const glm::mat4& viewProjection, glm::vec3 eye,
           uint32_t layers);

 private:
  struct Sprite {
    glm::vec4 centreSize;
    glm::vec4 colour;
    glm::vec2 angleSprite;
  };
  struct RibbonVertex {
    glm::vec3 position;
    glm::vec4 colour;
  };
  void AddRibbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                 const std::vector<glm::vec4>& colours, glm::vec3 eye);

  Program sprites_, ribbons_;
  // Looked up once: asking GL during a frame can make the caller wait for the drawing queued before it.
  GLint ribbonView_ = -1, spriteView_ = -1, spriteRight_ = -1, spriteUp_ = -1;
  VertexArray spriteArray_, ribbonArray_;
  Buffer spriteBuffer_, ribbonBuffer_;
  std::vector<Sprite> spriteData_;
  std::vector<std::pair<float, Sprite>> sorting_;
  std::vector<RibbonVertex> ribbonData_;
};

}  // namespace platform::gl
