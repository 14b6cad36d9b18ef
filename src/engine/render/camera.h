#pragma once
// A camera: looks along its object's forward axis and draws the world to the screen or into a texture.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/render_texture.h"
#include "engine/render/roster.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr float DEFAULT_FIELD_OF_VIEW = 30;  // vertical, degrees

  float fieldOfView = DEFAULT_FIELD_OF_VIEW;
  float nearPlane = 1, farPlane = 400;
  glm::vec4 clearColour{.55f, .82f, .93f, 1};
  std::shared_ptr<RenderTexture> target;  // none: the screen
  int priority = 0;                       // higher draws later
  uint32_t layers = ~0u;                  // which object layers it sees, one bit each

  glm::vec3 Eye() const;
  glm::mat4 View() const;
  glm::mat4 Projection(float aspect) const;
  glm::mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }
  bool Sees(int layer) const { return (layers >> layer) & 1u; }
  // Where a world point lands: x, y from 0 to 1 (0, 0 at the bottom left) and its distance ahead.
  glm::vec3 WorldToViewport(glm::vec3 world, float aspect) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RosterPlace place_;
};

}  // namespace engine
