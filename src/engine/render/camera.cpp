#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/render/render_world.h"

namespace engine {

glm::vec3 Camera::Eye() const { return GetObject().Position(); }

glm::mat4 Camera::View() const {
  // The world is left-handed and so is the view: x right, y up, z ahead. Scale never reaches the view.
  glm::mat4 placed = glm::translate(glm::mat4(1), Eye()) * glm::mat4_cast(GetObject().Rotation());
  return glm::inverse(placed);
}

glm::mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewport(glm::vec3 world, float aspect) const {
  glm::vec4 clip = ViewProjection(aspect) * glm::vec4(world, 1);
  glm::vec2 ndc = glm::vec2(clip) / (clip.w == 0 ? 1e-6f : clip.w);
  return {ndc * .5f + .5f, clip.w};
}

void Camera::OnEnable() { RenderWorld::Of().cameras_.Join(*this, place_); }
void Camera::OnDisable() { RenderWorld::Of().cameras_.Leave(place_); }

}  // namespace engine
